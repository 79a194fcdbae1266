#pragma once
// The 90-degree dial's windows and the services they offer the main window.
namespace dial {

void RegisterDialWindowsAndServices();

} // namespace dial
