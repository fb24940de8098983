// The game's string table.
#pragma once

// Registers the table with the framework (see framework/Resources.h).
void TolvexRegisterStrings();
