#include "cosmodynes/Registration.h"

namespace cosmodynes {

void RegisterCosmodynesServices()
{
}

} // namespace cosmodynes
