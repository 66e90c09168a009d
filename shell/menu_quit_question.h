#pragma once
// The back key's question on the start scene and the main menu: with a message box open it
// closes that box; with none, it asks whether to quit the app.
namespace eng { class Component; }

namespace sansu {

// `owner` is the key manager, whose QuitApp the yes button runs.
void CloseMessageBoxOrAskToQuit(eng::Component& owner);

// Quits the app through the device.
void QuitTheApp();

} // namespace sansu
