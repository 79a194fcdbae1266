#pragma once
// The cosmodynes' Data menu services.
namespace cosmodynes {

void RegisterCosmodynesServices();

} // namespace cosmodynes
