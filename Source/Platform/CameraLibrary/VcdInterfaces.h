/*
 * Defines the kinds of access a property element can offer: whole-number range, switch, button,
 * floating-point value and choice of text. A provider fills in functions and limits, and the
 * matching class takes them over at construction and offers no way to change them later. The
 * functions are kept as long as the object lives, so whatever they capture must remain valid that
 * long.
 */
#pragma once

#include <QUuid>

#include <functional>
#include <string>
#include <vector>

namespace CameraLib {

// What an interface of the property tree reads and writes; a provider fills it in. A call
// that fails throws CameraLib::Error.
class VCDPropertyInterface
{
public:
    // Virtual because the tree holds these objects through base pointers; it also makes the type
    // polymorphic, which the cast in findInterfacePtr needs.
    virtual ~VCDPropertyInterface() = default;
    QUuid getInterfaceID() const { return id; }

protected:
    explicit VCDPropertyInterface(const QUuid &id) : id(id) {}

private:
    QUuid id;
};

struct RangeAccess
{
    // Either function may be left empty; the call that needs it then throws EINVAL.
    std::function<long()> read;
    std::function<void(long)> write;
    // Limits are copied at construction, so a later change in the device does not show here. Left
    // at 0 and 0 they let only the value 0 be written.
    long minimum = 0;
    long maximum = 0;
    long delta = 1;
    long defaultValue = 0;
};

class VCDRangeProperty : public VCDPropertyInterface
{
public:
    explicit VCDRangeProperty(RangeAccess access);
    long getValue() const;
    // A value outside the range throws ERANGE.
    void setValue(long value);
    long getRangeMin() const { return access.minimum; }
    long getRangeMax() const { return access.maximum; }
    long getDelta() const { return access.delta; }
    long getDefault() const { return access.defaultValue; }
    // Judged by the missing write function, the same condition on which setValue throws EINVAL.
    bool isReadOnly() const { return !access.write; }

private:
    RangeAccess access;
};

struct SwitchAccess
{
    std::function<bool()> read;
    std::function<void(bool)> write;
};

class VCDSwitchProperty : public VCDPropertyInterface
{
public:
    explicit VCDSwitchProperty(SwitchAccess access);
    bool getSwitch() const;
    void setSwitch(bool on);

private:
    SwitchAccess access;
};

class VCDButtonProperty : public VCDPropertyInterface
{
public:
    explicit VCDButtonProperty(std::function<void()> press);
    void push();

private:
    std::function<void()> press;
};

struct AbsoluteAccess
{
    std::function<double()> read;
    std::function<void(double)> write;
    double minimum = 0;
    double maximum = 0;
    double defaultValue = 0;
};

class VCDAbsoluteValueProperty : public VCDPropertyInterface
{
public:
    explicit VCDAbsoluteValueProperty(AbsoluteAccess access);
    double getValue() const;
    // A value outside the range (or not finite) throws ERANGE.
    void setValue(double value);
    double getRangeMin() const { return access.minimum; }
    double getRangeMax() const { return access.maximum; }
    double getDefault() const { return access.defaultValue; }

private:
    AbsoluteAccess access;
};

struct MapStringsAccess
{
    // The only texts setString accepts; what read returns is not checked against them.
    std::vector<std::string> strings;
    std::function<std::string()> read;
    std::function<void(const std::string &)> write;
};

class VCDMapStringsProperty : public VCDPropertyInterface
{
public:
    explicit VCDMapStringsProperty(MapStringsAccess access);
    std::vector<std::string> getStrings() const { return access.strings; }
    std::string getString() const;
    // A text that is not one of the strings throws EINVAL.
    void setString(const std::string &text);

private:
    MapStringsAccess access;
};

} // namespace CameraLib
