#pragma once

/// The messages that the conversion of a formula throws, each as a CString.
namespace formula_error {

inline constexpr wchar_t kRoundedText[] = L"Ошибка синтаксиса. Применение округления к строковому атрибуту!";
inline constexpr wchar_t kUnclosedQuote[] = L"Ошибка синтаксиса. Не найден закрывающий символ \"";
inline constexpr wchar_t kMisplacedQuote[] =
    L"Ошибка синтаксиса. Если кавычка стоит не с начала - это ошибка записи формулы!";
/// For parentheses and braces alike.
inline constexpr wchar_t kUnclosedBracket[] = L"Ошибка синтаксиса. Не найден закрывающий символ )";
inline constexpr wchar_t kMisplacedBracket[] =
    L"Ошибка синтаксиса. Если скобка стоит не с начала - это ошибка записи формулы!";
inline constexpr wchar_t kUnknownOperand[] = L"Ошибка синтаксиса. Неопределенный операнд";
inline constexpr wchar_t kBadOperator[] = L"Ошибка в формуле. Ошибка записи формулы. Недопустимый оператор.";
inline constexpr wchar_t kBadOperand[] = L"Ошибка в формуле. Ошибка записи формулы. Недопустимый операнд.";

} // namespace formula_error
