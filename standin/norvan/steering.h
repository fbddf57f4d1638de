/// What NorvanDataAccess.dll offers to tests beside the data-access interface. Link the target standin_norvan.
#pragma once

extern "C" {

/// Makes the n-th IDbEditor call from now fail, once, with the message kNorvanInjectedError; 1 is the next call, 0 is
/// none. The call writes nothing. A failed CommitBase leaves the base pending; a failed RollbackBase still drops it.
void nvStandinFailCall(int n);

/// The number of IDbEditor calls since the library was loaded or nvStandinFailCall was last called.
int nvStandinCallCount();
}

inline constexpr wchar_t kNorvanInjectedError[] = L"Сбой базы данных по заказу теста";
