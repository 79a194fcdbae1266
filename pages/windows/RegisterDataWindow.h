#pragma once

namespace pages {
// The Data window, the print preview, the transit date dialog, the page
// protocol's services and the Help menu's services.
void RegisterDataWindowAndServices();
}
