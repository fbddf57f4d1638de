/* fbclient.dll for Wine: a Linux library that Wine loads as a DLL, and that hands each call to the system's Firebird
 * client. It holds the functions that platform/ibpp binds. On Windows, Firebird's own fbclient.dll takes its place. */
#include <ibase.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <windef.h>

#include <winbase.h>
#include <winnls.h>

/* Windows code keeps the stack aligned to 4 bytes; Linux libraries count on 16. */
#define BRIDGE __attribute__((stdcall, force_align_arg_pointer))

/* Defines a stdcall function that passes its arguments unchanged to the client function of the
   same name and returns its status. The wrapper is needed because the Linux client uses the C
   calling convention, where the caller clears the stack. Parameters and arguments each come in
   parentheses, so that their commas do not split them into further macro arguments. */
#define FORWARD(name, parameters, arguments)                                                                           \
    ISC_STATUS BRIDGE bridge_##name parameters                                                                         \
    {                                                                                                                  \
        return name arguments;                                                                                         \
    }

/* clang-format off */
FORWARD(isc_detach_database, (ISC_STATUS* status, isc_db_handle* database), (status, database))
FORWARD(isc_start_multiple, (ISC_STATUS* status, isc_tr_handle* transaction, short count, void* elements),
        (status, transaction, count, elements))
FORWARD(isc_commit_transaction, (ISC_STATUS* status, isc_tr_handle* transaction), (status, transaction))
FORWARD(isc_rollback_transaction, (ISC_STATUS* status, isc_tr_handle* transaction), (status, transaction))
FORWARD(isc_dsql_allocate_statement, (ISC_STATUS* status, isc_db_handle* database, isc_stmt_handle* statement),
        (status, database, statement))
FORWARD(isc_dsql_prepare, (ISC_STATUS* status, isc_tr_handle* transaction, isc_stmt_handle* statement,
                           unsigned short length, const char* sql, unsigned short dialect, XSQLDA* columns),
        (status, transaction, statement, length, sql, dialect, columns))
FORWARD(isc_dsql_describe, (ISC_STATUS* status, isc_stmt_handle* statement, unsigned short version, XSQLDA* columns),
        (status, statement, version, columns))
FORWARD(isc_dsql_describe_bind, (ISC_STATUS* status, isc_stmt_handle* statement, unsigned short version,
                                 XSQLDA* parameters),
        (status, statement, version, parameters))
FORWARD(isc_dsql_sql_info, (ISC_STATUS* status, isc_stmt_handle* statement, short count, const char* questions,
                            short size, char* answer),
        (status, statement, count, questions, size, answer))
FORWARD(isc_dsql_execute2, (ISC_STATUS* status, isc_tr_handle* transaction, isc_stmt_handle* statement,
                            unsigned short version, const XSQLDA* parameters, const XSQLDA* columns),
        (status, transaction, statement, version, parameters, columns))
FORWARD(isc_dsql_fetch, (ISC_STATUS* status, isc_stmt_handle* statement, unsigned short version, const XSQLDA* columns),
        (status, statement, version, columns))
FORWARD(isc_dsql_free_statement, (ISC_STATUS* status, isc_stmt_handle* statement, unsigned short option),
        (status, statement, option))
FORWARD(isc_create_blob, (ISC_STATUS* status, isc_db_handle* database, isc_tr_handle* transaction,
                          isc_blob_handle* blob, ISC_QUAD* id),
        (status, database, transaction, blob, id))
FORWARD(isc_open_blob, (ISC_STATUS* status, isc_db_handle* database, isc_tr_handle* transaction,
                        isc_blob_handle* blob, ISC_QUAD* id),
        (status, database, transaction, blob, id))
FORWARD(isc_put_segment, (ISC_STATUS* status, isc_blob_handle* blob, unsigned short size, const char* segment),
        (status, blob, size, segment))
FORWARD(isc_get_segment, (ISC_STATUS* status, isc_blob_handle* blob, unsigned short* size, unsigned short room,
                          char* segment),
        (status, blob, size, room, segment))
FORWARD(isc_close_blob, (ISC_STATUS* status, isc_blob_handle* blob), (status, blob))
FORWARD(isc_cancel_blob, (ISC_STATUS* status, isc_blob_handle* blob), (status, blob))
FORWARD(fb_interpret, (char* line, unsigned int room, const ISC_STATUS** status), (line, room, status))
/* clang-format on */

enum { kLongestPath = 4096 };

/* The engine's own folder for lock files belongs to root. Ours lies among the temporary files of the Wine prefix. */
static void ChooseLockFolder(void)
{
    /* The u prefix gives 16-bit characters, the size of WCHAR, while wchar_t has 32 bits on Linux
       by default. */
    static const WCHAR kName[] = u"firebird";
    /* ARRAYSIZE counts the terminator, so the name fits behind the longest folder accepted below:
       259 characters and 9 more make 268, and the array holds 269. */
    WCHAR folder[MAX_PATH + ARRAYSIZE(kName)];
    /* The result is 0 on failure, and the size needed if the buffer is too small. In both cases
       the environment stays as it is. */
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH)
        return;
    /* GetTempPathW ends its path with a backslash, so the name follows directly. Its terminator is
       copied with it. */
    memcpy(folder + length, kName, sizeof kName);
    /* The result is not checked, because the call also fails when the folder is already there, as
       it is after an earlier attach. */
    CreateDirectoryW(folder, NULL);

    char* unixFolder = wine_get_unix_file_name(folder);
    /* With overwrite at 0, a FIREBIRD_LOCK that is already set wins. setenv copies the text, so
       the string can be freed afterwards. */
    if (unixFolder)
        setenv("FIREBIRD_LOCK", unixFolder, /*overwrite=*/0);
    /* Wine allocates the name on the process heap, so it has to go back there and not to free(). */
    HeapFree(GetProcessHeap(), 0, unixFolder);
}

/* Reports a missing file as the engine would. */
static ISC_STATUS FailAsMissing(ISC_STATUS* status, const char* name, int length)
{
    /* The status vector only points at its strings, and the caller reads them after this function
       has returned, so the name needs static storage. The next failure overwrites it. */
    static char keptName[kLongestPath];
    /* The name need not be terminated when its length was given; the precision stops the copy at
       that length. Names over 4095 bytes are cut. */
    snprintf(keptName, sizeof keptName, "%.*s", length, name);
    /* Two linked messages: isc_io_error with its two strings, the operation and the file name,
       then isc_io_open_err. The vector takes 9 entries of the caller's status array, which has 20
       by the API's definition. */
    const ISC_STATUS missing[] = {
        isc_arg_gds,          isc_io_error, isc_arg_string,  (ISC_STATUS) "open", isc_arg_string,
        (ISC_STATUS)keptName, isc_arg_gds,  isc_io_open_err, isc_arg_end,
    };
    memcpy(status, missing, sizeof missing);
    /* The second entry is the main error code, here isc_io_error. The API's own functions return
       it too, so callers see a result other than zero. */
    return status[1];
}

/* False for a file in a folder that does not exist. */
static BOOL ToUnixPath(const char* name, int length, char* unixPath)
{
    WCHAR path[kLongestPath];
    /* With an explicit length no terminator is written, so the next line adds it; one place is
       kept free for that. A name that does not fit gives 0 and thus an empty path. */
    const int end = MultiByteToWideChar(CP_ACP, 0, name, length, path, kLongestPath - 1);
    path[end] = 0;

    char* found = wine_get_unix_file_name(path);
    if (found)
        snprintf(unixPath, kLongestPath, "%s", found);
    HeapFree(GetProcessHeap(), 0, found);
    return found != NULL;
}

/* Hands a server's database on unchanged, and opens any other as a local file with the embedded
   engine, after translating its Windows name to a Unix path. */
ISC_STATUS BRIDGE bridge_isc_attach_database(ISC_STATUS* status, short length, const char* name,
                                             isc_db_handle* database, short blockSize, const char* block)
{
    /* As in the Firebird API, a length of 0 says that the name is terminated. */
    const int nameLength = length ? length : (int)strlen(name);
    const char* colon = memchr(name, ':', nameLength);
    /* A first colon in second place belongs to a drive: C:\\data\\a.fdb is local, while
       host:C:\\data\\a.fdb has its first colon at index 4 and goes to the server. A name without a
       colon is local too. */
    const BOOL onServer = colon && colon != name + 1;
    if (onServer)
        return isc_attach_database(status, length, name, database, blockSize, block);

    char unixPath[kLongestPath];
    if (!ToUnixPath(name, nameLength, unixPath))
        return FailAsMissing(status, name, nameLength);

    /* Wine's Unix names hold the drive with its colon, which any other provider would take for a server's name. */
    static const char kEmbeddedOnly[] = "Providers=Engine12";
    /* The caller's block, then one more item: a tag byte, a length byte and the text. The text has
       18 characters, so a block of 30 bytes needs an array of 51, of which 50 are passed on,
       without the terminator. The single length byte is the form of a version 1 block, and the
       caller's block must already begin with the version. */
    char localBlock[blockSize + 2 + sizeof kEmbeddedOnly];
    memcpy(localBlock, block, blockSize);
    localBlock[blockSize] = isc_dpb_config;
    localBlock[blockSize + 1] = sizeof kEmbeddedOnly - 1;
    memcpy(localBlock + blockSize + 2, kEmbeddedOnly, sizeof kEmbeddedOnly);

    /* The variable must be set before the attach, in which the embedded engine starts and looks
       for its lock folder. */
    ChooseLockFolder();
    return isc_attach_database(status, 0, unixPath, database, (short)(sizeof localBlock - 1), localBlock);
}
