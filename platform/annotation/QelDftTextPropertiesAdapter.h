/*
 * Forwards the public text properties to the internal ones, turning pointers into references and
 * back. Macros expand the shared property lists into overrides, and the rest are written out.
 * Nearly all of them end in a few private helpers, which look up the target on each call, check
 * the pointers and pass a pointer to the target's member function. A missing target is reported
 * before a bad argument, so an unsupported object answers the same whatever it is given.
 */
#pragma once

#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelTextPropertyList.h"

// The public and the internal method must share the name, and the internal getter must take a
// reference to exactly `Type`, or the helper's template arguments do not match.
#define QEL_FORWARD_TEXT_SETTING(Name, Type)                                            \
  QelResult Get##Name(Type* value) override { return Read(&Target::Get##Name, value); } \
  QelResult Set##Name(Type value) override { return Write(&Target::Set##Name, value); }
// The flag list supplies a key as well; forwarding needs only the name.
#define QEL_FORWARD_TEXT_FLAG(Name, Key) QEL_FORWARD_TEXT_SETTING(Name, QelBoolean)
// These carry the four channels separately, unlike the packed colours further down, and need no
// conversion.
#define QEL_FORWARD_TEXT_COLOR(Name)                                                              \
  QelResult Get##Name(unsigned* red, unsigned* green, unsigned* blue, unsigned* alpha) override { \
    return Read(&Target::Get##Name, red, green, blue, alpha);                                     \
  }                                                                                               \
  QelResult Set##Name(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {     \
    return Write(&Target::Set##Name, red, green, blue, alpha);                                    \
  }

/// Serves the public text properties through the object's `QelIDrwTextProperties`. On an object
/// without those, whatever a subclass does not override answers `kQelNotImplemented`.
class QEL_API QelDftTextPropertiesAdapter : public virtual QelIDftTextProperties {
  QEL_CLASS(QelDftTextPropertiesAdapter, QelBaseUnknown);

 public:
  // A property added to one of these lists gets its overrides here by itself, provided that the
  // internal interface has methods of the same name.
  QEL_TEXT_CHARACTER_FLAGS(QEL_FORWARD_TEXT_FLAG)
  QEL_TEXT_SINGLE_SETTINGS(QEL_FORWARD_TEXT_SETTING)
  QEL_TEXT_COLORS(QEL_FORWARD_TEXT_COLOR)

  QelResult Refresh(int mode) override { return Write(&Target::Refresh, mode); }
  // Names go through helpers of their own because the target takes strings, not wide character
  // pointers.
  QelResult GetFontName(wchar_t** name) override { return ReadName(&Target::GetFontName, name); }
  QelResult SetFontName(const wchar_t* name) override {
    return WriteName(&Target::SetFontName, name);
  }
  QelResult IsWrapped(QelDrwWrappingMode* mode) override { return Read(&Target::IsWrapped, mode); }
  QelResult SetWrappingWidth(QelDrwWrappingMode mode, double width) override {
    return Write(&Target::SetWrappingWidth, mode, width);
  }
  QelResult GetWrappingWidth(double* width) override {
    return Read(&Target::GetWrappingWidth, width);
  }
  // Arrays cannot use `Read`: the target takes the caller's pointer to the array as it is, and
  // only the count as a reference.
  QelResult GetSupportedFrameTypes(int* count, QelDrwFrameType** types) override {
    return ReadArray(&Target::GetSupportedFrameTypes, count, types);
  }
  QelResult GetOrderedSupportedFrameNames(QelListValQelUnicodeString* names) override {
    return ReadNames(&Target::GetOrderedSupportedFrameNames, names);
  }
  QelResult GetFrameName(wchar_t** name) override { return ReadName(&Target::GetFrameName, name); }
  QelResult SetFrameName(const wchar_t* name) override {
    return WriteName(&Target::SetFrameName, name);
  }
  QelResult GetFrameMargin(double* horizontal, double* vertical) override {
    return Read(&Target::GetFrameMargin, horizontal, vertical);
  }
  QelResult SetFrameMargin(double horizontal, double vertical) override {
    return Write(&Target::SetFrameMargin, horizontal, vertical);
  }
  // The packed integer is split into channels, or put together from them, on the way.
  QelResult GetTextColor(int* color) override { return ReadColor(&Target::GetTextColor, color); }
  QelResult GetColor(int* color) override { return ReadColor(&Target::GetColor, color); }
  QelResult SetTextColor(int color) override { return WriteColor(&Target::SetTextColor, color); }
  QelResult SetColor(int color) override { return WriteColor(&Target::SetColor, color); }
  // No cast is needed to choose the overload here, since only the one with a count and an array
  // fits the helper's parameter.
  QelResult GetSupportedSymbols(int* count, QelDrwSymbol** symbols) override {
    return ReadArray(&Target::GetSupportedSymbols, count, symbols);
  }
  QelResult GetSupportedSymbols(QelListValQelUnicodeString* names) override {
    return ReadNames(&Target::GetSupportedSymbols, names);
  }
  // Here the overload is named explicitly, because the helper's open parameter list does not
  // settle which one is meant.
  QelResult GetSymbol(QelDrwSymbol* symbol) override {
    return Read(GetSymbolNumber{&Target::GetSymbol}, symbol);
  }
  QelResult SetSymbol(QelDrwSymbol symbol) override {
    return Write(SetSymbolNumber{&Target::SetSymbol}, symbol);
  }
  QelResult GetSupportedAnchorTypes(int* count, QelDrwAnchorType** types) override {
    return ReadArray(&Target::GetSupportedAnchorTypes, count, types);
  }

 private:
  using Target = QelIDrwTextProperties;
  // These pick one of two overloads.
  using GetSymbolNumber = QelResult (Target::*)(QelDrwSymbol&);
  using SetSymbolNumber = QelResult (Target::*)(QelDrwSymbol);

  // The types are deduced from both the member function and the arguments, so the two must agree
  // exactly; a `float` for a `double` does not compile. The helpers with `Target` in their
  // parameters must stand below its declaration, while the inline bodies above may use it earlier.
  template <class... Values>
  QelResult Write(QelResult (Target::*set)(Values...), Values... values) {
    const QelIDrwTextProperties_var target = this;
    return target ? ((*target).*set)(values...) : kQelNotImplemented;
  }

  template <class... Values>
  QelResult Read(QelResult (Target::*get)(Values&...), Values*... values) {
    const QelIDrwTextProperties_var target = this;
    if (!target) return kQelNotImplemented;
    // All pointers are tested before any is dereferenced, so a call with one null among several
    // changes nothing, as with `GetFrameMargin(&h, nullptr)`.
    return (values && ...) ? ((*target).*get)(*values...) : kQelInvalidArg;
  }

  template <class Value>
  QelResult ReadArray(QelResult (Target::*get)(int&, Value**), int* count, Value** values) {
    const QelIDrwTextProperties_var target = this;
    if (!target) return kQelNotImplemented;
    // `values` is handed on without being dereferenced; what it receives is up to the target.
    return count && values ? ((*target).*get)(*count, values) : kQelInvalidArg;
  }

  // The fixed parameter type selects the list overload of `GetSupportedSymbols`, which `Read`
  // alone could not do.
  QelResult ReadNames(QelResult (Target::*get)(QelListValQelUnicodeString&),
                      QelListValQelUnicodeString* names) {
    return Read(get, names);
  }

  QelResult ReadName(QelResult (Target::*get)(QelUnicodeString&), wchar_t** name);
  // A null name is refused with `kQelInvalidArg`, but an object without the internal properties
  // answers `kQelNotImplemented` first.
  QelResult WriteName(QelResult (Target::*set)(const QelUnicodeString&), const wchar_t* name);
  QelResult ReadColor(QelResult (Target::*get)(unsigned&, unsigned&, unsigned&, unsigned&),
                      int* color);
  QelResult WriteColor(QelResult (Target::*set)(unsigned, unsigned, unsigned, unsigned), int color);
};

#undef QEL_FORWARD_TEXT_SETTING
#undef QEL_FORWARD_TEXT_FLAG
#undef QEL_FORWARD_TEXT_COLOR
