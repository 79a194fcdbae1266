#pragma once
// Registers the atlas window, the file selector and the text-file editors,
// and the services they offer to the input, list and main windows.
namespace core {

void RegisterAtlasSelectorAndEditors();
// Removes the services registered above (tests that need them absent).
void UnregisterAtlasSelectorAndEditorServices();

// "Change List" of the names and the cities windows: chooses another file,
// makes it the current one and shows the list read anew from it.
void ChangeNamesList();
void ChangeCityList();

} // namespace core
