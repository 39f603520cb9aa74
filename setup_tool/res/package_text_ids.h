// Ids of Setup_ZOLT's texts about the package of Windows 11's first menu, in
// their string tables (package_texts.rc), one table per language. Plain
// defines: the resource compiler reads them too.
#pragma once

#define SETUP_PACKAGE_TEXT_FIRST 800
#define IDS_SETUP_TRUST_QUESTION 800
#define IDS_SETUP_MENU_NEEDS_ADMINISTRATOR 801
#define IDS_SETUP_TRUST_STAYS 802
// %1 Windows' reason, for each of the four below
#define IDS_SETUP_CANNOT_TRUST 803
#define IDS_SETUP_CANNOT_DISTRUST 804
#define IDS_SETUP_CANNOT_ADD_PACKAGE 805
#define IDS_SETUP_CANNOT_REMOVE_PACKAGE 806
#define SETUP_PACKAGE_TEXT_LAST 806
