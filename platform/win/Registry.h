#pragma once
// The registry functions with their Windows behaviour, over one store file of the user:
// $XDG_CONFIG_HOME/hitzewacht/registry ($XDG_CONFIG_HOME unset, empty or relative:
// ~/.config). The roots HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT all
// live in that file. Key paths and value names compare without regard to case (the code
// page's case folding) and keep the case they were created with. Texts are Windows-1252
// bytes as the system holds them; values keep their type and their exact data bytes.
//
// Every change is written at once, through AtomicSave, under a lock file beside the store
// ("registry.lock"), after taking in what another process wrote; every call first re-reads
// the file when it changed since it was read, so two running programs see each other's
// values. A store that cannot be read, or is not in the format below, is never replaced:
// writes fail with ERROR_CANTWRITE, opening keys with ERROR_CANTREAD.
//
// The store file (UTF-8, LF line ends):
//
//   Hitzewacht registry, format 1
//
//   [HKEY_CURRENT_USER\Software\QVR\Bauphysik\DIRECTORY]
//   "Daten1"="/home/anna/projekte"
//   "Maximal"=sz(10):"1"
//   "SilentModeAllowed"=dword:00000001
//   @="default value of the key"
//   "Bild"=hex(3):01,ff,00
//
// - A key line names the full path; the keys above it exist with it. A key is written when
//   it has values or no subkeys.
// - A name is "@" (the key's default value) or a quoted text.
// - "text": REG_SZ whose data is the text and one terminating zero byte;
//   sz(N):"text": REG_SZ of N bytes, the text followed by zero bytes (N may equal the
//   length of the text: no terminator); dword:8 hex digits: REG_DWORD of 4 bytes;
//   hex(T):bytes: any other type T (hexadecimal) or size, hex: is REG_BINARY.
// - In quoted texts \\ is a backslash, \" a quote and \xNN the byte NN; the escape is used
//   for control bytes and for the five bytes Windows-1252 leaves unassigned. Characters
//   without a Windows-1252 form read as '?'.
// - Lines starting with ';' and lines the reader does not understand are kept where they
//   stand and written back unchanged (RegistryStoreFehler names the first one not understood).
//
// The keys the programs use:
//   HKEY_CURRENT_USER\Software\QVR\Bauphysik\DIRECTORY  Daten1, Daten2, Daten3 (folders; launcher and calculation program)
//   HKEY_CURRENT_USER\Software\QVR\Bauphysik\START      WindowState, Left, Top, Width, Height (launcher window)
//   HKEY_CURRENT_USER\Software\QVR\Bauphysik\MRU        File0 ... File5 (recent description files)
//   HKEY_CURRENT_USER\Software\QVR\Bauphysik\USER       Daten14 ... Daten27 (editor preset 1)
//   HKEY_CURRENT_USER\Software\QVR\Bauphysik\USER2      Daten14 ... Daten27 (editor preset 2)
//   HKEY_CURRENT_USER\Software\QVR\Kalorium\START       Maximal, X, Y, H, W (calculation program window)
//   HKEY_CURRENT_USER\Software\QVR\Kalorium\EXTRAS      Pellora (special-edition switch)
//   HKEY_CURRENT_USER\Software\Thraex Software\AutoUpdator\Programs\QVR Ingenieursoftware GmbH\KALORIUM EnEV X 5
//                                                        SilentModeAllowed (REG_DWORD)
//   HKEY_LOCAL_MACHINE\Software\Thraex Software\AutoUpdator   Directory (the outside updater's folder)
//   HKEY_LOCAL_MACHINE\Software\dtc\Fotoaufmass              DataDir (photo measurement files)
//   HKEY_CLASSES_ROOT\Kalorium.Document\shell\open\command   default value (program path and " %1")

#include "win/WinTypes.h"

#include <string>

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u)))

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// Access rights: values are read with KEY_QUERY_VALUE and written with KEY_SET_VALUE.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_EXECUTE = KEY_READ;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Results.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;    // no such key or value
constexpr LONG ERROR_ACCESS_DENIED = 5;     // the handle lacks the access right
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_BAD_PATHNAME = 161;    // empty part in a key path ("a\\b", "\a")
constexpr LONG ERROR_MORE_DATA = 234;       // buffer smaller than the value; the size is returned
constexpr LONG ERROR_CANTREAD = 1012;       // the store exists but cannot be read or is foreign
constexpr LONG ERROR_CANTWRITE = 1013;      // the store could not be written; nothing changed
constexpr LONG ERROR_KEY_DELETED = 1018;    // the key of the handle was removed by another program

// Opens an existing key below hKey (subKey nullptr or "": hKey itself, as a new handle).
// *result is nullptr on failure.
LONG RegOpenKeyEx(HKEY hKey, const char* subKey, DWORD options, REGSAM samDesired, PHKEY result);

// Opens the key, creating it and the keys above it when missing; *disposition (may be
// nullptr) tells REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY. A new key is stored at once.
LONG RegCreateKeyEx(HKEY hKey, const char* subKey, DWORD reserved, const char* keyClass, DWORD options,
                    REGSAM samDesired, const void* security, PHKEY result, DWORD* disposition);

// Reads a value (name nullptr or "": the default value). *type and *cbData get its type and
// size; data nullptr asks only for these. A buffer smaller than the value gives
// ERROR_MORE_DATA with the size in *cbData and the buffer untouched. The data are returned
// as stored: a REG_SZ written without its zero byte comes back without one.
LONG RegQueryValueEx(HKEY hKey, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* cbData);

// Stores cbData bytes of data as the value, replacing one of the same name (any case).
LONG RegSetValueEx(HKEY hKey, const char* valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD cbData);

LONG RegDeleteValue(HKEY hKey, const char* valueName);

// Closing a root is allowed and does nothing.
LONG RegCloseKey(HKEY hKey);

// The store file for the current environment.
std::string RegistryStorePath();
// "file:line: what" of the first line of the store that was not understood when it was
// last read (or why it could not be read); empty for a clean store.
std::string RegistryStoreFehler();
