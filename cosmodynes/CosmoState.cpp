#include "cosmodynes/CosmoState.h"

namespace cosmodynes {
namespace {
CosmoState g_state;
} // namespace

CosmoState& Cosmo()
{
    return g_state;
}

void ResetCosmoState()
{
    g_state = CosmoState();
}

} // namespace cosmodynes
