// Ids of the texts of ZOLT in its string tables (texts.rc), one table per
// language. Plain defines: the resource compiler reads them too.
#pragma once

#define ZOLT_TEXT_FIRST 512
#define IDS_ZOLT_OPTIONS 512
// The caption of BtnMany offers the other mode, so it names the mode.
#define IDS_ZOLT_OFFER_MULTIPLE 513
#define IDS_ZOLT_OFFER_SINGLE 514
#define IDS_ZOLT_OK_SINGLE 515
#define IDS_ZOLT_OK_MULTIPLE 516
#define IDS_ZOLT_CANCEL_SINGLE 517
#define IDS_ZOLT_CANCEL_MULTIPLE 518
#define IDS_ZOLT_ALWAYS_ON_TOP 519
// Why OK is disabled
#define IDS_ZOLT_TARGET_MISSING 520
#define IDS_ZOLT_FOLDER_EXISTS 521
#define IDS_ZOLT_EMPTY_LINE 522
// %1 the character
#define IDS_ZOLT_FORBIDDEN_CHARACTER 523
#define IDS_ZOLT_DOUBLED_SEPARATOR 524
#define IDS_ZOLT_LEADING_SEPARATOR 525
#define IDS_ZOLT_ONLY_SPACES 526
// %1 the line's number, %2 the reason
#define IDS_ZOLT_LINE_REASON 527
// The folders that could not be made: %1 their paths, a line each
#define IDS_ZOLT_CANNOT_CREATE 528
// %1 how many paths are not listed
#define IDS_ZOLT_MORE_FAILURES 529
// The window for items selected in Explorer. Why they cannot move together:
#define IDS_ZOLT_ITEMS_APART 530
#define IDS_ZOLT_ITEM_NOT_MOVABLE 531
// Why OK is disabled: the name is a selected item's
#define IDS_ZOLT_SELECTED_NAME 532
// What moves: %1 the one item's name; %1 how many items
#define IDS_ZOLT_MOVES_ONE 533
#define IDS_ZOLT_MOVES_MANY 534
// The items that could not be moved: %1 their paths, a line each
#define IDS_ZOLT_CANNOT_MOVE 535
// Started by COM, the program could not offer its class for the drop (the
// call and its code follow in the message)
#define IDS_ZOLT_CANNOT_RECEIVE 536
// The settings folder cannot be had: the window works, but keeps nothing
#define IDS_ZOLT_SETTINGS_NOT_KEPT 537
// A level of the name is longer than the file system takes for one name
#define IDS_ZOLT_LEVEL_TOO_LONG 538
// A file (or anything that is not a folder) holds the name, or one of its levels
#define IDS_ZOLT_FILE_EXISTS 539
#define ZOLT_TEXT_LAST 539

// Named by number in the registry, by the verb that Setup_ZOLT writes (its
// kSelectionMenuTextId): kept apart from the ids above, so that it never moves.
#define ZOLT_REGISTRY_TEXT_FIRST 640
// The menu text of the command for selected items: no accelerator, so that it
// never takes the letter of the ZOLT verb
#define IDS_ZOLT_SELECTION_MENU 640
#define ZOLT_REGISTRY_TEXT_LAST 640
