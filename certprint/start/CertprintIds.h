#pragma once
// The ids of certprint's resources (resources/certprint/certprint.rc): dialogs (IDD_) and
// their controls (IDC_). The ids test checks this header and the script against each other.

#include "owl/OwlDefs.h"

// --- the start dialog ---
inline constexpr UINT IDD_STARTFORMULAR = 100;
inline constexpr UINT IDC_RADIOBUTTONWG = 101;
inline constexpr UINT IDC_RADIOBUTTONNWG = 102;
inline constexpr UINT IDC_BTNSTART = 103;

// --- the settings dialog ---
inline constexpr UINT IDD_OPTIONS1 = 200;
inline constexpr UINT IDC_GROUPBOXVEXAUSER = 201;
inline constexpr UINT IDC_TBVEXAUSERID = 202;
inline constexpr UINT IDC_TBVEXAPASSWORD = 203;
inline constexpr UINT IDC_KENNWORTABLAGE = 204;
inline constexpr UINT IDC_GROUPBOXMAIL = 210;
inline constexpr UINT IDC_SENDERNAME = 211;
inline constexpr UINT IDC_SENDERADDRESS = 212;
inline constexpr UINT IDC_SMTPSERVER = 213;
inline constexpr UINT IDC_SMTPPORT = 214;
inline constexpr UINT IDC_AUTHREQUIRED = 215;
inline constexpr UINT IDC_USERNAME = 216;
inline constexpr UINT IDC_SMTPPASSWORD = 217;
inline constexpr UINT IDC_GROUPBOXHTTP = 220;
inline constexpr UINT IDC_HTTPPROXY = 221;
inline constexpr UINT IDC_HTTPPROXYPORT = 222;
inline constexpr UINT IDC_GROUPBOXBILDER = 230;
inline constexpr UINT IDC_CBLARGEIMAGES = 231;
inline constexpr UINT IDC_TBIMAGEWIDTH = 232;
inline constexpr UINT IDC_TBIMAGEHEIGHT = 233;
inline constexpr UINT IDC_GROUPBOXAUSGABE = 240;
inline constexpr UINT IDC_RBOUTPUTSTANDARD = 241;
inline constexpr UINT IDC_RBOUTPUT2PAGES = 242;
inline constexpr UINT IDC_RESET = 250;
inline constexpr UINT IDC_BTNHELP = 251;
