/*
 * Keeps sample output of powercfg and sc as constants, which the tests hand to their scripted
 * tools as replies. Carriage returns, indentation and blank lines are part of the samples, because
 * the parsers have to cope with them.
 */
#pragma once
// What the Windows tools print, as recorded on an English Windows 11.

namespace vh::test::windows_output {

// Tests spell this GUID out again in the expected rollback file and in the call that restores the
// scheme, so a change here has to be made there too.
inline constexpr const char* kBalancedScheme =
    "Power Scheme GUID: 381b4222-f694-41f0-9685-ff5bb260df2e  (Balanced)\r\n";
inline constexpr const char* kHighPerformanceScheme =
    "Power Scheme GUID: 8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c  (High performance)\r\n";

// `powercfg -query SCHEME_CURRENT SUB_PROCESSOR CPMINCORES` with an AC index of 10.
inline constexpr const char* kCoreParkingQuery =
    "Power Scheme GUID: 381b4222-f694-41f0-9685-ff5bb260df2e  (Balanced)\r\n"
    "  Subgroup GUID: 54533251-82be-4824-96c1-47b60b740d00  (Processor power management)\r\n"
    "    Power Setting GUID: 0cc5b647-c1df-4637-891a-dec35c318583  (Processor performance core parking min cores)\r\n"
    "      Current AC Power Setting Index: 0x0000000a\r\n"
    "      Current DC Power Setting Index: 0x00000005\r\n"
    "\r\n";

// The START_TYPE line is the source of the `auto` that the rollback file records and that `sc
// config` later gets back.
inline constexpr const char* kSysMainConfig =
    "[SC] QueryServiceConfig SUCCESS\r\n"
    "\r\n"
    "SERVICE_NAME: SysMain\r\n"
    "        TYPE               : 20  WIN32_SHARE_PROCESS\r\n"
    "        START_TYPE         : 2   AUTO_START\r\n"
    "        ERROR_CONTROL      : 1   NORMAL\r\n"
    "        BINARY_PATH_NAME   : C:\\WINDOWS\\system32\\svchost.exe -k LocalSystemNetworkRestricted -p\r\n"
    "        DISPLAY_NAME       : SysMain\r\n"
    "        SERVICE_START_NAME : LocalSystem\r\n";

// Goes with `was_running` true in the expected rollback entry.
inline constexpr const char* kSysMainRunning =
    "\r\n"
    "SERVICE_NAME: SysMain\r\n"
    "        TYPE               : 20  WIN32_SHARE_PROCESS\r\n"
    "        STATE              : 4  RUNNING\r\n"
    "                                (STOPPABLE, NOT_PAUSABLE, IGNORES_SHUTDOWN)\r\n"
    "        WIN32_EXIT_CODE    : 0  (0x0)\r\n"
    "        SERVICE_EXIT_CODE  : 0  (0x0)\r\n";

inline constexpr const char* kSysMainStopped =
    "\r\n"
    "SERVICE_NAME: SysMain\r\n"
    "        TYPE               : 20  WIN32_SHARE_PROCESS\r\n"
    "        STATE              : 1  STOPPED\r\n"
    "        WIN32_EXIT_CODE    : 1077  (0x435)\r\n";

// The tests pair this text with exit code 5, the same number it names.
inline constexpr const char* kAccessDenied = "[SC] OpenService FAILED 5:\r\n\r\nAccess is denied.\r\n\r\n";
inline constexpr const char* kConfigSuccess = "[SC] ChangeServiceConfig SUCCESS\r\n";

// The expected answer of the power plan test repeats this text including its final \r\n.
inline constexpr const char* kSchemeNotFound =
    "Unable to perform operation. An unexpected error (0x65b) has occurred: Function failed during execution.\r\n";

}  // namespace vh::test::windows_output
