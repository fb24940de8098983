// The parts of the game's resources, each registered by its own table file.
#pragma once

void TolvexRegisterMenus();        // menu 128, accelerators 128, command prompts
void TolvexRegisterDialogs();      // templates 100, 130, 132, 140
void TolvexRegisterVersionInfo();  // the version information of the program
void TolvexRegisterImages();       // bitmaps, cursor and icon compiled in from images/
