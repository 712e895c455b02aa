// The texts the upgrade of an older settings file writes into it.
#include "app/core/upgrade_texts.h"

namespace corvane {
namespace {

// The keyword lists a 1076 file receives. They are not the default text's: C5 lacks ThreadCall, C8 lacks
// Custom and spells MkLongint and OverLoad this way, C12 holds the same words in alphabetical order.
constexpr std::string_view kKeywordsC5 =
    "\"Base Second Seek SetDate SetEnviron SetMouse SetTime Shell SizeOf Sleep Space Spc Static "
    "StdCall Stick Stop Str Strig Swap System Scrn Tab This ThreadCreate ThreadWait Time Timer "
    "TimeSerial TimeValue To Trans Trim TypeOf UBound UCase Union UnLock Unsigned Until Using "
    "va_arg va_first va_next Val ValInt ValLng ValUInt ValULng Var View Wait WBin WChr Weekday "
    "WeekdayName WHex Width Window WindowTitle WInput With WOct Write WSpace WStr Year \"";
constexpr std::string_view kKeywordsC8 =
    "\"ByRef ByVal As Shared Cons Extends GoSub GoTo Lpt Mid Minute Mkd MkDir Mki Mkl MkLongint "
    "Mks MkShort Month MonthName MultiKey MutexCreate MutexDestroy MutexLock MutexUnLock Name "
    "Nogosub NoKeyword Now Oct OffsetOf On Once Open Option Out Output OverLoad Paint Palette "
    "Pascal PCopy Peek Pipe PMap Point Pointer Poke Pos Preserve PReset Print Private Private "
    "Protected PSet Public Put Random Read ReAllocate ReDim Rem Reset Restore Resume Return RGB "
    "RGBA Right RmDir RSet RTrim Run SAdd Scope \"";
constexpr std::string_view kKeywordsC12 =
    "\"Any Byte Double Integer Long LongInt Object Ptr Short Single String UByte UInteger ULong "
    "ULongInt UShort WString ZString \"";

// The sound library's API set. The default text names no further sets, so nothing else is added.
constexpr SettingsEdit kApiListAppends[] = {
    {"Api", "Api", "fmod (fmod Sound)"},
    {"Api", "Call", "fmodCall.api"},
    {"Api", "Struct", "fmodStruct.api"},
    {"Api", "Word", "fmodWord.api"},
    {"Api", "Enum", "fmodEnum.api"},
};

constexpr SettingsEdit kAdditionAppends[] = {
    {"Include", "Path", "$C\\inc"},
    {"Block", "20", "class $,End Class,,,4"},
    {"AutoFormat", "30", "constructor $,30,0,1"},
    {"AutoFormat", "31", "end constructor,30,0,0"},
    {"AutoFormat", "32", "destructor $,32,0,1"},
    {"AutoFormat", "33", "end destructor,32,0,0"},
    {"AutoFormat", "34", "enum,34,0,1"},
    {"AutoFormat", "35", "end enum,34,0,0"},
    {"AutoFormat", "36", "class $,36,0,1"},
    {"AutoFormat", "37", "end class,36,0,0"},
};

constexpr SettingsEdit kAdditionWrites[] = {
    {"Block", "10", "enum,End Enum,,,4"},
    {"Edit", "C5", kKeywordsC5},
    {"Edit", "C8", kKeywordsC8},
    {"Edit", "C12", kKeywordsC12},
};

}  // namespace

std::string AppendSettingsListValue(std::string_view current, std::string_view addition) {
    std::string value(current);
    if (!value.empty()) value.push_back(',');
    value.append(addition);
    return value;
}

std::span<const SettingsEdit> UpgradeApiListAppends() { return kApiListAppends; }
std::span<const SettingsEdit> UpgradeAdditionAppends() { return kAdditionAppends; }
std::span<const SettingsEdit> UpgradeAdditionWrites() { return kAdditionWrites; }

std::string_view UpgradeKeywordsC5() { return kKeywordsC5; }
std::string_view UpgradeKeywordsC8() { return kKeywordsC8; }
std::string_view UpgradeKeywordsC12() { return kKeywordsC12; }

}  // namespace corvane
