#include "pages/Printing.h"

#include <algorithm>

namespace pages {

int ChoosePrintFont(const QStringList& lines, int longerThanFor10, int longerThanFor8)
{
    int choice = 0;
    for (const QString& line : lines) {
        if (line.size() > longerThanFor8)
            choice = 2;
        else if (line.size() > longerThanFor10 && choice < 1)
            choice = 1;
    }
    return choice;
}

double PrintFontPoints(int printFontChoice)
{
    switch (printFontChoice) {
    case 1: return 10;
    case 2: return 8;
    default: return 12;
    }
}

std::vector<QStringList> PaginatePrintLines(const QStringList& lines, int linesPerPage, int linesThatFit)
{
    const QString formFeed(QChar(12));
    std::vector<QStringList> pages(1);
    bool breakPending = false;
    int counter = 1;
    for (const QString& line : lines) {
        if (line == formFeed) {
            breakPending = true;
            counter = 0;
        } else {
            const bool full = linesThatFit > 0 && pages.back().size() >= linesThatFit;
            if ((breakPending || full) && !pages.back().isEmpty()) {
                pages.emplace_back();
                if (full && !breakPending)
                    counter = 1;
            }
            breakPending = false;
            pages.back() << line;
            if (linesPerPage > 0 && counter == linesPerPage) {
                breakPending = true;
                counter = 0;
            }
        }
        ++counter;
    }
    // A page of nothing but empty lines would come out as a blank sheet (the
    // empty line that ends every page can spill over on its own): such a
    // page is not printed.
    const auto blank = [](const QStringList& page) {
        return std::all_of(page.begin(), page.end(), [](const QString& l) { return l.trimmed().isEmpty(); });
    };
    pages.erase(std::remove_if(pages.begin(), pages.end(), blank), pages.end());
    return pages;
}

} // namespace pages
