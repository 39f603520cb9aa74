// Ids of the class library's own texts in its string tables (texts.rc), one
// table per language. Plain defines: the resource compiler reads them too.
#pragma once

#define CLASSLIB_TEXT_FIRST 256
// %1 the error code
#define IDS_CLASSLIB_ERROR_CODE 256
#define IDS_CLASSLIB_UNKNOWN_ERROR 257
#define IDS_CLASSLIB_NO_APPLICATION 258
// %1 what could not be done, %2 the system call, %3 the system's reason
#define IDS_CLASSLIB_CALL_FAILED 259
// %1 the class name
#define IDS_CLASSLIB_CLASS_MISSING 260
#define IDS_CLASSLIB_CLASS_REFUSED 261
#define IDS_CLASSLIB_WINDOW_REFUSED 262
// %1 the file, %2 the system's reason
#define IDS_CLASSLIB_CANNOT_READ_SETTINGS 263
#define IDS_CLASSLIB_CANNOT_WRITE_SETTINGS 264
// %1 the system's reason
#define IDS_CLASSLIB_CANNOT_WRITE_REGISTRY 265
#define CLASSLIB_TEXT_LAST 265
