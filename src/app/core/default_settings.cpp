// The settings file the program writes on its first run, and lookups into it for upgrading older files.
#include "app/core/default_settings.h"

#include <cstddef>

namespace corvane {
namespace {

// The file as users receive it. Keep every line ending in CR LF and never add a blank line: the text is
// written unchanged, and the upgrade of older files copies whole sections out of it. Keyword lists stand
// in double quotes because the profile functions would otherwise drop each list's trailing blank.
// Colour values are Windows colours (0x00BBGGRR); top bits of keyword groups mark bold (24), italic (25),
// inline assembler (28) and resource scripts (29).
constexpr char kDefaultSettings[] =
    "[Win]\r\n"
    "Winpos=0,0,0,850,600,127,0,0,162,221,514,107,10,10,0,180,150,10,10\r\n"
    "Colors=16777215,0,8404992,16777215,33587200,0,255,16777215,15393755,15329769,15987699,11184810,"
        "0,0,16777215,16777215,16777215,16777215,65535,65280,16777215,0,16777215,0,16777215,0,14024703,0,"
        "8404992,128,128\r\n"
    "Ressize=257,170,0,52,100,100\r\n"
    "Version=1077\r\n"
    // A theme is its name, the 21 keyword group values of [Edit] Colors and the 31 colours of
    // [Win] Colors; the second colours (14 to 17) of each theme are its back colour.
    "[Theme]\r\n"
    "Current=8\r\n"
    "1=Default,128,128,128,8421440,8388608,128,128,128,128,16777344,536871040,128,128,10485760,"
        "10485760,10485760,65535,65535,65535,285147264,276824319,14024703,268435456,276840448,16777215,"
        "4227072,10485760,255,15329769,12632256,12632256,12632256,8421504,8404992,8421504,14024703,"
        "14024703,14024703,14024703,65535,65280,14024703,8404992,13828050,8404992,14024703,0,14024703,0,"
        "4194432,16711680,210\r\n"
    // Black Night: near-black page, soft light text
    "2=Black Night,11197660,11585870,13948116,10197915,11585870,14064726,14064726,14064726,14064726,"
        "29394629,550935638,12936125,11585870,11585870,10737592,11197660,16702620,7194367,6908369,"
        "276675287,285138076,1315860,14474460,7884582,16777215,39164266,7901646,13948116,1315860,2631720,"
        "4210752,1973790,4605510,7895160,11062965,1315860,1315860,1315860,1315860,33440,3965500,1973790,"
        "13421772,3157293,14474460,2499877,14474460,3420722,14474460,14064726,36095,16702620\r\n"
    // Soothe: warm paper page, muted ink
    "3=Soothe,7897120,11820890,5920070,999860,11820890,11824670,11824670,11824670,11824670,16808036,"
        "548695582,7219380,27020,27020,7897120,11820890,7219380,999860,30820,271067326,280256346,"
        "14939901,5129778,12903150,4339207,42109568,7897120,7103568,14939901,14085878,12901090,14018798,"
        "11453128,7899010,7219380,14939901,14939901,14939901,14939901,35253,39301,14018798,5129778,"
        "14018798,4339207,14939901,5129778,14018798,5129778,11824670,999860,11820890\r\n"
    // Breeze: cool white page, sky blue accents
    "4=Breeze,8421376,9858560,5263440,16512,9858560,10508800,10508800,10508800,10508800,25967616,"
        "547379712,20630,8421376,8421376,11169350,10501240,7879840,2652200,20660,276955266,280257536,"
        "16776183,3942430,16766637,0,44076132,1981600,7882310,16776183,16773860,15786450,16577256,"
        "14469300,9861215,6586880,16776183,16776183,16776183,16776183,7923455,9886870,16775152,3942430,"
        "16775152,3942430,16777215,3942430,16773345,3942430,10508800,15560,9858560\r\n"
    // BlueFB: the blue screen of the text-mode BASIC editors
    "5=BlueFB,8454143,16777088,16777215,16744703,16777088,16777215,16777215,16777215,16777215,"
        "33554431,553648127,16744703,8454016,8454016,16777088,8454143,8438015,8438015,8438015,276889599,"
        "285212544,8388608,13158600,11184810,8388608,43423382,5614335,65535,8388608,10485760,11151400,"
        "6553600,11161680,13140096,5635925,8388608,8388608,8388608,8388608,51400,43520,6553600,13158600,"
        "8388608,16777215,10485760,16777215,11184640,0,8388608,16777215,65535\r\n"
    // Connexion: slate grey page, cool pastel words
    "6=Connexion,13680776,12303503,12689793,7374800,12303503,12689793,12689793,12689793,12689793,"
        "28151476,549560705,11374260,12303503,12303503,13680776,9161707,9223843,7374800,6971839,"
        "277597163,282116232,4207662,15326936,6179907,16052204,44076162,9223843,12689793,4207662,5390907,"
        "6179907,3616040,6968908,10192765,11374260,4207662,4207662,4207662,4207662,9161707,9223843,"
        "3616040,15326936,5390907,15326936,5390907,15326936,6179907,16052204,13680776,9161707,12303503\r\n"
    // Ember: dark brown page, glowing orange and amber
    "7=Ember,7915775,5276390,12508400,10516680,5276390,3973375,3973375,3973375,3973375,19429631,"
        "540844287,6579420,5947120,5947120,7908070,7915775,13143250,7915700,13155960,274369791,274382576,"
        "1185310,13163755,1652590,14479615,39811222,7920840,4615935,1185310,1712688,2503238,1514792,"
        "3162202,5926540,7895295,1185310,1185310,1185310,1185310,36030,3970670,1514792,12176865,2107447,"
        "13163755,1712688,13163755,2239548,13163755,3973375,7920895,5947120\r\n"
    // Visual Studio: the editor colours of [Win] Colors
    "8=Visual Studio,8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,"
        "545259520,8388736,8388608,8388608,8388608,8388608,16744576,16711680,8421376,276824064,276824064,"
        "16777215,0,8404992,16777215,33587200,0,255,16777215,15393755,15329769,15987699,11184810,0,0,"
        "16777215,16777215,16777215,16777215,65535,65280,16777215,0,16777215,0,16777215,0,14024703,0,"
        "8404992,16711680,210\r\n"
    "[Edit]\r\n"
    "EditFont=-15,0,Courier New\r\n"
    "LnrFont=-8,255,Terminal\r\n"
    "EditOpt=3,0,0,1,0,1,3,1,0,1,1,1,1,0,0,1,1,1,1,1\r\n"
    "CodeFiles=.bas.bi.\r\n"
    "CaseConvert=CWPp\r\n"
    "CustColors=14024703,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "Colors=8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,8388608,"
        "545259520,8388736,8388608,8388608,8388608,8388608,16744576,16711680,8421376,276824064,276824064\r\n"
    "C0=\"Abs ACos ASin ATan2 Atn Cos Exp Fix Frac Int Log Randomize Rnd Sgn Sin Sqr Tan \"\r\n"
    "C1=\"ScreenList ScreenLock ScreenPtr ScreenRes ScreenSet ScreenSync ScreenUnLock Screen "
        "ScreenControl ScreenCopy ScreenEvent ScreenGLProc ScreenInfo \"\r\n"
    "C2=\"And AndAlso Delete Eqv Imp Let Mod New Not Or OrElse ProcPtr Shl Shr StrPtr VarPtr Xor \"\r\n"
    "C3=\"$Dynamic $Include $Lang $Static #Define #Else #ElseIf #EndIf #EndMacro #Error #If #Ifdef "
        "#Ifndef #Inclib #Include #Lang #LibPath #Line #Macro #Pragma #Print #Undef \"\r\n"
    "C4=\"CByte CDbl CInt CLng CLngInt CPtr CShort CSign CSng CUByte CUInt CULng CULngint CUnsg "
        "CUShort CVD CVI CVL CVLongInt CVS CVShort \"\r\n"
    "C5=\"Base Second Seek SetDate SetEnviron SetMouse SetTime Shell SizeOf Sleep Space Spc Static "
        "StdCall Stick Stop Str Strig Swap System Scrn Tab This ThreadCall ThreadCreate ThreadWait Time "
        "Timer TimeSerial TimeValue To Trans Trim TypeOf UBound UCase Union UnLock Unsigned Until Using "
        "va_arg va_first va_next Val ValInt ValLng ValUInt ValULng Var View Wait WBin WChr Weekday "
        "WeekdayName WHex Width Window WindowTitle WInput With WOct Write WSpace WStr Year \"\r\n"
    "C6=\"Access Add Alias Allocate Alpha Append Asc Asm Assert AssertWarn Beep Bin Binary Bit "
        "BitReset BitSet BLoad BSave Call CAllocate Cast Cdecl Chain ChDir Chr Circle Class Clear Close "
        "Cls Color Command Common CondBroadcast CondCreate CondDestroy CondSignal CondWait Continue "
        "CsrLin CurDir Data Date DateAdd DateDiff DatePart DateSerial DateValue Day DeAllocate DefByte "
        "DefDbl Defined DefInt DefLng DefLongInt \"\r\n"
    "C7=\"DefShort DefSng DefStr DefUByte DefUInt DefULongInt DefUShort Dir Draw DyLibFree DyLibLoad "
        "DyLibSymbol Encoding Enum Environ Eof Erase Erfn Erl Ermn Err Error Exec ExePath Exit Explicit "
        "Export Extern Field FileAttr FileCopy FileDateTime FileExists FileLen Flip Format Frac Fre "
        "FreeFile Get GetJoystick GetKey GetMouse GoSub GoTo Hex HiByte HiWord Hour IIf ImageConvertRow "
        "ImageCreate ImageDestroy ImageInfo Import InKey Inp Input InStr InStrRev Is IsDate Kill LBound "
        "LCase Left Len Lib Line LoByte Loc Local Locate Lock Lof LoWord LPos LPrint LSet LTrim \"\r\n"
    "C8=\"ByRef ByVal As Shared Cons Custom Extends GoSub GoTo Lpt Mid Minute Mkd MkDir Mki Mkl "
        "MkLongInt Mks MkShort Month MonthName MultiKey MutexCreate MutexDestroy MutexLock MutexUnLock "
        "Name Nogosub NoKeyword Now Oct OffsetOf On Once Open Option Out Output Overload Paint Palette "
        "Pascal PCopy Peek Pipe PMap Point Pointer Poke Pos Preserve PReset Print Private Private "
        "Protected PSet Public Put Random Read ReAllocate ReDim Rem Reset Restore Resume Return RGB RGBA "
        "Right RmDir RSet RTrim Run SAdd Scope \"\r\n"
    "C9=\"Const Case Constructor Declare Destructor Dim If Then Else ElseIf End EndIf For Do Loop "
        "While Wend Function Namespace Next Operator Property Select Step Sub Then Type \"\r\n"
    "C10=\"#define #include ACCELERATORS ALT AUTOCHECKBOX AUTORADIOBUTTON BEGIN BITMAP BLOCK CAPTION "
        "CLASS COMBOBOX CONTROL CURSOR DIALOGEX DISCARDABLE EDITTEXT END EXSTYLE FALSE FILEOS FILETYPE "
        "FILEVERSION FONT GROUPBOX ICON LISTBOX LTEXT MENU MENUITEM NOINVERT NULL POPUP PRODUCTVERSION "
        "PUSHBUTTON SEPARATOR SHIFT STRINGTABLE STYLE TRUE VALUE VERSIONINFO VIRTKEY \"\r\n"
    "C11=\"__DATE__ __FB_ARGC__ __FB_ARGV__ __FB_BIGENDIAN__ __FB_BUILD_DATE__ __FB_CYGWIN__ "
        "__FB_DEBUG__ __FB_DOS__ __FB_ERR__ __FB_FPMODE__ __FB_FPU__ __FB_FREEBSD__ __FB_LANG__ "
        "__FB_LINUX__ __FB_MAIN__ __FB_MIN_VERSION__ __FB_MT__ __FB_NETBSD__ __FB_OPENBSD__ "
        "__FB_OPTION_BYVAL__ __FB_OPTION_DYNAMIC__ __FB_OPTION_ESCAPE__ __FB_OPTION_EXPLICIT__ "
        "__FB_OPTION_GOSUB__ __FB_OPTION_PRIVATE__ __FB_OUT_DLL__ __FB_OUT_EXE__ __FB_OUT_LIB__ "
        "__FB_OUT_OBJ__ __FB_PCOS__ __FB_SIGNATURE__ __FB_SSE__ __FB_UNIX__ __FB_VECTORIZE__ "
        "__FB_VER_MAJOR__ __FB_VER_MINOR__ __FB_VER_PATCH__ __FB_VERSION__ __FB_WIN32__ __FB_XBOX__ "
        "__FILE__ __FILE_NQ__ __FUNCTION__ __FUNCTION_NQ__ __LINE__ __PATH__ __TIME__ \"\r\n"
    "C12=\"Byte Double Integer Long LongInt Object Short Single String UByte UInteger ULong ULongInt "
        "UShort WString ZString Ptr Any \"\r\n"
    "C13=\"\"\r\n"
    "C14=\"\"\r\n"
    "C15=\"\"\r\n"
    "C16=\"\"\r\n"
    "C17=\"\"\r\n"
    "C18=\"\"\r\n"
    // C19: integer, FPU, MMX and SSE to SSSE3 mnemonics, sorted, with the four ASCII adjust ones last
    "C19=\"adc add addpd addps addsd addss addsubpd addsubps and andnpd andnps andpd andps arpl bound "
        "bsf bsr bswap bt btc btr bts call cbw cdq clc cld clflush cli clts cmc cmova cmovae cmovb "
        "cmovbe cmovc cmove cmovg cmovge cmovl cmovle cmovna cmovnae cmovnb cmovnbe cmovnc cmovne cmovng "
        "cmovnge cmovnl cmovnle cmovno cmovnp cmovns cmovnz cmovo cmovp cmovpe cmovpo cmovs cmovz cmp "
        "cmppd cmpps cmps cmpsb cmpsd cmpss cmpsw cmpxchg cmpxchg8b comisd comiss cpuid cvtdq2pd "
        "cvtdq2ps cvtpd2dq cvtpd2pi cvtpd2ps cvtpi2pd cvtpi2ps cvtps2dq cvtps2pd cvtps2pi cvtsd2si "
        "cvtsd2ss cvtsi2sd cvtsi2ss cvtss2sd cvtss2si cvttpd2dq cvttpd2pi cvttps2dq cvttps2pi cvttsd2si "
        "cvttss2si cwd cwde daa das dec div divpd divps divsd divss emms enter f2xm1 fabs fadd faddp "
        "fbld fbstp fchs fclex fcmovb fcmovbe fcmove fcmovnb fcmovnbe fcmovne fcmovnu fcmovu fcom fcomi "
        "fcomip fcomp fcompp fcos fdecstp fdiv fdivp fdivr fdivrp ffree fiadd ficom ficomp fidiv fidivr "
        "fild fimul fincstp finit fist fistp fisttp fisub fisubr fld fld1 fldcw fldenv fldl2e fldl2t "
        "fldlg2 fldln2 fldpi fldz fmul fmulp fnclex fninit fnop fnsave fnstcw fnstenv fnstsw fpatan "
        "fprem fprem1 fptan frndint frstor fsave fscale fsin fsincos fsqrt fst fstcw fstenv fstp fstsw "
        "fsub fsubp fsubr fsubrp ftst fucom fucomi fucomip fucomp fucompp fwait fxam fxch fxrstor fxsave "
        "fxtract fyl2x fyl2xp1 haddpd haddps hlt hsubpd hsubps idiv imul in inc ins insb insd insw int "
        "int3 into invd invlpg iret iretd ja jae jb jbe jc jcxz je jecxz jg jge jl jle jmp jna jnae jnb "
        "jnbe jnc jne jng jnge jnl jnle jno jnp jns jnz jo jp jpe jpo js jz lahf lar lddqu ldmxcsr lds "
        "lea leave les lfence lfs lgdt lgs lidt lldt lmsw lock lods lodsb lodsd lodsw loop loope loopne "
        "loopnz loopz lsl lss ltr maskmovdqu maskmovq maxpd maxps maxsd maxss mfence minpd minps minsd "
        "minss monitor mov movapd movaps movd movddup movdq2q movdqa movdqu movhlps movhpd movhps "
        "movlhps movlpd movlps movmskpd movmskps movntdq movnti movntpd movntps movntq movq movq2dq movs "
        "movsb movsd movshdup movsldup movss movsw movsx movupd movups movzx mul mulpd mulps mulsd mulss "
        "mwait neg nop not or orpd orps out outs outsb outsd outsw pabsb pabsd pabsw packssdw packsswb "
        "packuswb paddb paddd paddq paddsb paddsw paddusb paddusw paddw palignr pand pandn pause pavgb "
        "pavgw pcmpeqb pcmpeqd pcmpeqw pcmpgtb pcmpgtd pcmpgtw pextrw phaddd phaddsw phaddw phsubd "
        "phsubsw phsubw pinsrw pmaddubsw pmaddwd pmaxsw pmaxub pminsw pminub pmovmskb pmulhrsw pmulhuw "
        "pmulhw pmullw pmuludq pop popa popad popf popfd por prefetchnta prefetcht0 prefetcht1 "
        "prefetcht2 psadbw pshufb pshufd pshufhw pshuflw pshufw psignb psignd psignw pslld pslldq psllq "
        "psllw psrad psraw psrld psrldq psrlq psrlw psubb psubd psubq psubsb psubsw psubusb psubusw "
        "psubw punpckhbw punpckhdq punpckhqdq punpckhwd punpcklbw punpckldq punpcklqdq punpcklwd push "
        "pusha pushad pushf pushfd pxor rcl rcpps rcpss rcr rdmsr rdpmc rdtsc rep repe repne repnz repz "
        "ret retf rol ror rsm rsqrtps rsqrtss sahf sal sar sbb scas scasb scasd scasw seta setae setb "
        "setbe setc sete setg setge setl setle setna setnae setnb setnbe setnc setne setng setnge setnl "
        "setnle setno setnp setns setnz seto setp setpe setpo sets setz sfence sgdt shl shld shr shrd "
        "shufpd shufps sidt sldt smsw sqrtpd sqrtps sqrtsd sqrtss stc std sti stmxcsr stos stosb stosd "
        "stosw str sub subpd subps subsd subss sysenter sysexit test ucomisd ucomiss ud2 unpckhpd "
        "unpckhps unpcklpd unpcklps verr verw wait wbinvd wrmsr xadd xchg xlat xlatb xor xorpd xorps aaa "
        "aad aam aas \"\r\n"
    "C20=\"ah al ax bh bl bp bx byte ch cl cx dh dl dword dx eax ebp ebx ecx edi edx esi esp mm0 mm1 "
        "mm2 mm3 mm4 mm5 mm6 mm7 offset ptr qword sp st(0) st(1) st(2) st(3) st(4) st(5) st(6) st(7) "
        "word xmm0 xmm1 xmm2 xmm3 xmm4 xmm5 xmm6 xmm7 \"\r\n"
    "C21=\"\"\r\n"
    "[Block]\r\n"
    "0=%private %public function $,End Function,,,6\r\n"
    "1=%private %public sub $,End Sub,,,6\r\n"
    "2=type!as,End Type,,,4\r\n"
    "3=union,End Union,,,4\r\n"
    "4=namespace $,End Namespace,,,4\r\n"
    "5='{,'},,,4\r\n"
    "6=/','/,,,36\r\n"
    "7=constructor $,End Constructor,,,6\r\n"
    "8=destructor $,End Destructor,,,6\r\n"
    "9=property $,End Property,,,6\r\n"
    "10=enum,End Enum,,,4\r\n"
    "11=#macro $,#EndMacro,,,6\r\n"
    "12=select case !end select,End Select,case,,0\r\n"
    "13=if $! then,EndIf|End If,elseif,else,0\r\n"
    "14=do!loop,Loop,,,0\r\n"
    "15=while $ !wend,Wend,,,0\r\n"
    "16=for $ !next,Next,,,0\r\n"
    "17=operator#(,End Operator,,,6\r\n"
    "18=with $,End With,,,0\r\n"
    "19=asm,End Asm,,,192\r\n"
    "20=class $,End Class,,,4\r\n"
    "[AutoFormat]\r\n"
    "0=if $! then,0,0,1\r\n"
    "1=endif,0,0,0\r\n"
    "2=end if,0,0,0\r\n"
    "3=elseif,0,0,1\r\n"
    "4=else,0,0,1\r\n"
    "5=select case,5,0,1\r\n"
    "6=case,5,1,1\r\n"
    "7=end select,5,0,0\r\n"
    "8=while $ !wend,8,0,1\r\n"
    "9=wend,8,0,0\r\n"
    "10=do,10,0,1\r\n"
    "11=loop,10,0,0\r\n"
    "12=for $,12,0,1\r\n"
    "13=next,12,0,0\r\n"
    "14=type!as,14,0,1\r\n"
    "15=end type,14,0,0\r\n"
    "16=%private %public sub $,16,0,1\r\n"
    "17=end sub,16,0,0\r\n"
    "18=%private %public function $,18,0,1\r\n"
    "19=end function,18,0,0\r\n"
    "20=operator#(,20,0,1\r\n"
    "21=end operator,20,0,0\r\n"
    "22=namespace $,22,0,1\r\n"
    "23=end namespace,22,0,0\r\n"
    "24=with $,24,0,1\r\n"
    "25=end with,24,0,0\r\n"
    "26='{,26,0,1\r\n"
    "27='},26,0,0\r\n"
    "28=asm,28,0,1\r\n"
    "29=end asm,28,0,0\r\n"
    "30=constructor $,30,0,1\r\n"
    "31=end constructor,30,0,0\r\n"
    "32=destructor $,32,0,1\r\n"
    "33=end destructor,32,0,0\r\n"
    "34=enum,34,0,1\r\n"
    "35=end enum,34,0,0\r\n"
    "36=class $,36,0,1\r\n"
    "37=end class,36,0,0\r\n"
    "[Resource]\r\n"
    "Export=1,2,0,rsrc.bi\r\n"
    "Grid=3,3,1,1,1,32896,0,1,0,0,0,1\r\n"
    "[Tools]\r\n"
    "1=&Calculator,calc.exe\r\n"
    "2=&Notepad,notepad.exe\r\n"
    "3=Paint,mspaint.exe\r\n"
    "4=Explore Current Path,$\r\n"
    "5=Command prompt,cmd.exe \"/K \"$C\\fbc.exe\" -version && title FreeBASIC && path $C;%PATH%\"\r\n"
    "6=Compiler Version,cmd.exe \"/k \"$C\\fbc.exe\" -version\"\r\n"
    "7=ApiFileCreator,$A\\Tools\\Orlimax.exe \"$A\"\r\n"
    "[Help]\r\n"
    "1=Win32,$H\\WIN32.HLP\r\n"
    "2=FreeBASIC,$H\\FB.chm\r\n"
    "3=Window styles,$A\\Help\\Windows_styles.chm\r\n"
    "4=Corvane+ help,$A\\Help\\Corvane.chm\r\n"
    "Path=\\FreeBASIC\\Help\r\n"
    "[Project]\r\n"
    "Path=$A\\Projects\r\n"
    "[Include]\r\n"
    "Path=$C\\inc\r\n"
    "[Make]\r\n"
    "fbcPath=\\FreeBASIC\r\n"
    "Module=Module Build,fbc -c\r\n"
    "Current=3\r\n"
    "1=Windows GUI,fbc -s gui\r\n"
    "2=Windows GUI (debug),fbc -g -s gui\r\n"
    "3=Windows Console,fbc -s console\r\n"
    "4=Windows Console (debug),fbc -g -s console\r\n"
    "5=Deprecated GUI,fbc -lang deprecated -s gui\r\n"
    "6=Deprecated GUI (debug),fbc -lang deprecated -g -s gui\r\n"
    "7=Deprecated Console,fbc -lang deprecated -s console\r\n"
    "8=Deprecated Console (debug),fbc -lang deprecated -g -s console\r\n"
    "9=QB GUI,fbc -lang qb -s gui\r\n"
    "10=QB GUI (debug),fbc -lang qb -g -s gui\r\n"
    "11=QB Console,fbc -lang qb -s console\r\n"
    "12=QB Console (debug),fbc -lang qb -g -s console\r\n"
    "13=Windows dll,fbc -s gui -dll -export\r\n"
    "14=Library,fbc -lib\r\n"
    "[Open]\r\n"
    "1=.bmp.,mspaint.exe\r\n"
    "2=.doc.rtf.,wordpad.exe\r\n"
    // No sets for the program's own control libraries: no API files are shipped for them, and a set
    // without its files would only fail to load on every start.
    "[Api]\r\n"
    "Api=fb (FreeBASIC),gdip (Gdi+),ogl (OpenGL),win (Windows),wx (wx Widgets),fmod (fmod Sound)\r\n"
    "DefApi=fb (FreeBASIC)\r\n"
    "Call=fbCall.api,gdipCall.api,oglCall.api,winCall.api,wxCall.api,fmodCall.api\r\n"
    "Const=fbConst.api,oglConst.api,winConst.api\r\n"
    "Struct=fbStruct.api,gdipStruct.api,winStruct.api,fmodStruct.api\r\n"
    "Word=fbWord.api,winWord.api,fmodWord.api\r\n"
    "Type=fbType.api,oglType.api,winType.api\r\n"
    "Case=fbCase.api\r\n"
    "Desc=fbDesc.api,winDesc.api\r\n"
    "Msg=winMsg.api\r\n"
    "Enum=fmodEnum.api\r\n"
    "[Debug]\r\n"
    "Debug=$A\\Debugger\\fbdebugger.exe\r\n"
    "[Template]\r\n"
    "txtfiles=.bas.bi.rc.txt.xml.\r\n"
    "binfiles=.bmp.jpg.ico.cur.\r\n"
    "[Printer]\r\n"
    "Page=21000,29700,1000,1000,1000,1000,66\r\n"
    "[Language]\r\n"
    "Language=(None)\r\n"
    // Defaults of add-ins installed separately; the program itself never reads them.
    "[Snippets]\r\n"
    "Winpos=200,150,520,400\r\n"
    "[CharMap]\r\n"
    "Winpos=240,180,360,300\r\n"
    "[DockPanes]\r\n"
    "Dock=0,1,0,220,160,1\r\n"
    "[FileTabs]\r\n"
    "Style=2,0,1\r\n"
    "[Archive]\r\n"
    "Winpos=220,160,420,330\r\n"
    ";Folders left out of the archive, separated by commas\r\n"
    "Skip=Bak\r\n"
    ";Folder the archives are written to\r\n"
    "Target=$P\\Archive\r\n"
    ";Add the date to the archive name: 0 no, 1 yes\r\n"
    "Date=1\r\n"
    ;

// The length is given explicitly: sizeof counts the zero that ends the literal, and the minus 1
// keeps it out of the view. Without the subtraction, a zero byte would follow the last CR LF and
// go along wherever the whole text is used. The view points into a constant array that lives as
// long as the program, so every piece cut from it below stays valid too.
constexpr std::string_view kText(kDefaultSettings, sizeof kDefaultSettings - 1);

// Folds only the ASCII letters, so 'W' (87) becomes 'w' (119), and digits, signs and bytes above
// 127 come back unchanged. Doing it by hand keeps the result independent of the current locale and
// avoids passing a negative char to the library's tolower, which is undefined.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares whole names, not prefixes: "C1" does not match "C10", because the lengths differ.
// Neither side is trimmed here, so a caller has to remove blanks first. Two empty names count as
// equal.
bool SameName(std::string_view a, std::string_view b) {
    // This test must come first. The loop below indexes both views by the length of a, and without
    // equal lengths it could read past the end of b.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Narrows the view from both ends without copying, so the result still points into the caller's
// characters and lives no longer than they do. Only blanks and tabs go; CR and LF stay, which is
// why lines are split off before they are trimmed. The empty test precedes front() and back() in
// each loop because both are undefined on an empty view. A string of blanks alone is used up by
// the first loop and comes back empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Calls take(line) for every key=value line of the section, in order; answers whether the section exists.
template <typename Take>
bool ForEachKeyLine(std::string_view section, Take take) {
    // Two flags are needed because they answer different questions: inside changes with each
    // header, while found stays set once the section has been seen. Returning inside instead would
    // report a section as missing whenever another header follows it.
    bool found = false;
    bool inside = false;
    // A copy of the view, not of the text. Shortening it leaves kText untouched, so each call
    // starts again at the first line and reads on until take stops it or the text ends.
    std::string_view rest = kText;
    while (!rest.empty()) {
        // For the start of the text, "[Win]" followed by CR LF, end is 5, the line is the first 5
        // characters and 7 are removed from rest. A last line without CR LF gives npos, and substr
        // then takes everything that is left.
        const size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        // The npos case needs its own branch: npos + 2 wraps round to 1, so a last line without CR
        // LF would lose one character per pass and be handed on again and again, each time
        // shorter. As written, each pass removes at least the two line-end characters or all of
        // the rest, so the loop must end.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        // The trimmed copy serves only to tell what kind of line this is. The callback receives
        // the untrimmed line, so blanks at its ends survive for a caller that copies it and have
        // to be trimmed by one that compares it.
        const std::string_view trimmed = Trim(line);
        // Headers are looked at before the inside test, because a header both opens the wanted
        // section and closes the one before it. Any line whose first character after blanks is '['
        // counts as a header, even with '=' in it, so a key in the default text must not begin
        // with that character.
        if (!trimmed.empty() && trimmed.front() == '[') {
            const size_t close = trimmed.find(']');
            // For "[Win]" close is 4, so substr(1, 3) yields "Win"; blanks just inside the
            // brackets are dropped as well. The npos test has to stand first, since close - 1 is
            // meaningful only when the bracket was found. A header without ']' matches nothing,
            // and the lines after it are skipped until the next header. The section argument is
            // compared as passed, so it must come without brackets or surrounding blanks.
            inside = close != std::string_view::npos && SameName(Trim(trimmed.substr(1, close - 1)), section);
            // Once true, found stays true. If the text held the same section twice, the scan would
            // enter the second one too and pass on its lines after those of the first.
            found = found || inside;
            continue;
        }
        // The ';' test is needed beside the '=' test, because a comment may itself contain '=', as
        // a disabled line like ";Date=0" would. In [Archive] the three comment lines are skipped
        // and four lines go to take: Winpos, Skip, Target and Date. Callers rely on the '=' being
        // there and search for it without checking the result.
        if (inside && !trimmed.empty() && trimmed.front() != ';' && line.find('=') != std::string_view::npos) {
            // A false from take ends the whole scan, not just this section. The return value is
            // not affected, since found was already set when the section was entered.
            if (!take(line)) break;
        }
    }
    // True also for a section that exists but has no key lines, so a caller can tell an empty
    // section from a missing one.
    return found;
}

}  // namespace

// Hands out a view, not a copy, which costs nothing and stays valid for the whole run. Use its
// size() for the length to write; the zero that ends the array lies just behind the view and is
// not part of it.
std::string_view DefaultSettingsText() { return kText; }

// Builds the list by letting ForEachKeyLine pick the lines and closing each with a zero in place
// of its CR LF. For "language" the result is "Language=(None)", 15 characters, plus two zeros, so
// size() is 17. Code that copies the result through c_str() as an ordinary C string would keep
// only the first line, because the zeros are part of the content.
std::string DefaultSectionBlock(std::string_view section) {
    std::string block;
    const bool found = ForEachKeyLine(section, [&](std::string_view line) {
        // The line goes in as it stands in the text, quotes included. Keyword lists such as C0
        // therefore keep the quotes that protect their trailing blank when they are written into a
        // user's file.
        block.append(line);
        // push_back adds the zero as a real character. Appending the literal "\0" would add
        // nothing, because a C string is read only up to its first zero.
        block.push_back('\0');
        // Going on after each line copies the section whole, including keys with an empty value
        // such as C13 and any key that might occur twice.
        return true;
    });
    // This return must come before the closing zero is added. A missing section thus gives a
    // string of size 0, while a section without key lines gives one of size 1 that holds just the
    // end mark, and empty() tells the two apart.
    if (!found) return {};
    block.push_back('\0');
    return block;
}

// Looks the key up within one section only, which matters because names repeat: Winpos stands in
// [Win] and again in [Snippets] with other numbers. The answer of ForEachKeyLine is ignored, so an
// empty result may mean a missing section, a missing key or a key whose value is empty, like C13
// in [Edit]. A caller who must tell these apart needs another way.
std::string DefaultSettingValue(std::string_view section, std::string_view key) {
    std::string value;
    ForEachKeyLine(section, [&](std::string_view line) {
        // Splits at the first '=', so further ones belong to the value: "a=b=c" gives the key "a"
        // and the value "b=c". The position needs no npos check, since ForEachKeyLine passes on
        // only lines that contain '='.
        const size_t eq = line.find('=');
        // Returning true here means "not this line, go on". The key from the text is trimmed but
        // the one asked for is not, so a caller's key with blanks around it finds nothing.
        if (!SameName(Trim(line.substr(0, eq)), key)) return true;
        // Trimming has to come before the quote test, so that the quotes are the first and last
        // characters, and must not be repeated after it. That order keeps the blank at the end of
        // C0, which lies inside the quotes.
        std::string_view v = Trim(line.substr(eq + 1));
        // The size test keeps front() and back() off an empty view and stops a lone quote from
        // counting as its own partner. With C13 the value is two quotes, and substr(1, 0) leaves
        // it empty. Both ends must carry the same kind of quote: the "Command prompt" entry of
        // [Tools] ends in one but starts with 'C', so it keeps all its quotes. Only one pair is
        // removed, even where quotes are doubled.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        // Copies the characters into the string outside the lambda, so the caller gets a value of
        // its own rather than a view. Capturing value by reference is sound because ForEachKeyLine
        // finishes all its calls before it returns.
        value.assign(v);
        return false;  // the profile functions take the first of repeated keys
    });
    return value;
}

}  // namespace corvane
