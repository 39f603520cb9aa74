// Ids of the components' texts in their string tables (texts.rc), one table
// per language. Plain defines: the resource compiler reads them too.
#pragma once

#define COMPONENTS_TEXT_FIRST 384
#define IDS_HOOK_TARGET_UNKNOWN 384
#define COMPONENTS_TEXT_LAST 384
