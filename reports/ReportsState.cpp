/*
 * Holds the one ReportsState that Reports() hands out by reference.
 */
#include "reports/ReportsState.h"

namespace reports {
namespace {
ReportsState g_state;
} // namespace

ReportsState& Reports()
{
    return g_state;
}

void ResetReportsState()
{
    g_state = ReportsState();
}

} // namespace reports
