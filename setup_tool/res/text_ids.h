// Ids of the texts of Setup_ZOLT in its string tables (texts.rc), one table
// per language. Plain defines: the resource compiler reads them too.
#pragma once

#define SETUP_TEXT_FIRST 768
#define IDS_SETUP_REGISTER 768
#define IDS_SETUP_UNREGISTER 769
#define IDS_SETUP_ACCELERATOR 770
#define IDS_SETUP_FOR_ALL_USERS 771
#define IDS_SETUP_FOR_THIS_USER 772
#define IDS_SETUP_CANNOT_WRITE_KEYS 773
#define IDS_SETUP_CANNOT_REMOVE_KEYS 774
// %1 the key, %2 the system's reason
#define IDS_SETUP_KEY_FAILURE 775
#define IDS_SETUP_HALF_CHARACTER 776
// The menu text of the command for selected items, as ZOLT's own table has it,
// for a ZOLT.exe whose path the registry cannot name that table by
#define IDS_SETUP_SELECTION_MENU 777
// Register refused: ZOLT.exe is not beside the setup program
#define IDS_SETUP_ZOLT_MISSING 778
#define SETUP_TEXT_LAST 778
