// Ids of the class library's own texts in its string tables (texts.rc), one
// table per language. Plain defines: the resource compiler reads them too.
#pragma once

#define CLASSLIB_TEXT_FIRST 256
// %1 the error code
#define IDS_CLASSLIB_ERROR_CODE 256
#define CLASSLIB_TEXT_LAST 256
