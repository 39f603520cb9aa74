// Ids of the menu handler's texts in its string tables (texts.rc), one table
// per language. Plain defines: the resource compiler reads them too.
#pragma once

#define MENU_TEXT_FIRST 1024
// The command on a folder, a drive or a folder's background
#define IDS_MENU_ZOLT 1024
// The command on selected files and folders
#define IDS_MENU_MOVE_INTO_NEW_FOLDER 1025
#define MENU_TEXT_LAST 1025
