#pragma once
// The cosmodynes' shared state: the scores of the last listing and the
// lines of its clipboard copy.
namespace cosmodynes {

struct CosmoState {
};

CosmoState& Cosmo();
void ResetCosmoState();

} // namespace cosmodynes
