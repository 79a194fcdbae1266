#include "reports/Registration.h"

namespace reports {

void RegisterReportWindowsAndServices()
{
}

} // namespace reports
