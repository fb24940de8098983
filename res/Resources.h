// The game's resources: strings, menu, accelerators, dialog templates, pictures
// and version information.
#pragma once

// Registers all of them with the framework; main() calls it before anything
// else, tests call it in their set-up. Calling it again adds nothing.
void TolvexRegisterResources();
