/*
 * Gives the camera property tree its vocabulary: constants that say which item, which element in
 * it and which interface on that element is meant. VCDPropertyItems::findInterfacePtr takes one of
 * each kind in that order. Matching is by equality alone, so the builder of a tree and its readers
 * must use the same constant. The compiler does not check the strings: QUuid turns a malformed one
 * into a null identifier.
 */
#pragma once

#include <QUuid>

// Identifiers of the camera property tree: items, elements and interfaces.
namespace CameraLib {
namespace Vcd {

inline const QUuid itemBrightness{"{284C0E06-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemContrast{"{284C0E07-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemHue{"{284C0E08-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemSaturation{"{284C0E09-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemSharpness{"{284C0E0A-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemGamma{"{284C0E0B-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemWhiteBalance{"{284C0E0D-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemGain{"{284C0E0F-010B-45BF-8291-09D90A459B28}"};
inline const QUuid itemExposure{"{90D5702E-E43B-4366-AAEB-7A7A10B448B4}"};
inline const QUuid itemToneMapping{"{3D505AC4-1A28-428B-83E5-85AA8EB441C1}"};
inline const QUuid itemHighlightReduction{"{546541AD-C815-4D82-AFA9-9D59AF9F399E}"};
inline const QUuid itemDenoise{"{C3C9944A-E6F6-4E25-A0BE-53C066AB65D8}"};
inline const QUuid itemGpio{"{86D89D69-9880-4618-9BF6-DED5E8383449}"};

// An element is searched for only within its item, so one element identifier can stand under
// several items without a clash.
inline const QUuid elementValue{"{B57D3000-0AC6-4819-A609-272A33140ACA}"};
inline const QUuid elementAuto{"{B57D3001-0AC6-4819-A609-272A33140ACA}"};
inline const QUuid elementOnePush{"{B57D3002-0AC6-4819-A609-272A33140ACA}"};
inline const QUuid elementAutoMaximum{"{65190390-1AD8-4E91-9021-66D64090CC85}"};
inline const QUuid elementWhiteBalanceTemperature{"{B8D65671-94E0-4DBB-9275-0C29D4F6BA87}"};
inline const QUuid elementWhiteBalanceBlue{"{6519038A-1AD8-4E91-9021-66D64090CC85}"};
inline const QUuid elementWhiteBalanceRed{"{6519038B-1AD8-4E91-9021-66D64090CC85}"};
inline const QUuid elementGpioIn{"{7D006621-761D-4B88-9C5F-8B906857A500}"};
inline const QUuid elementGpioOut{"{7D006621-761D-4B88-9C5F-8B906857A501}"};
inline const QUuid elementGpioWrite{"{7D006621-761D-4B88-9C5F-8B906857A502}"};
inline const QUuid elementGpioRead{"{7D006621-761D-4B88-9C5F-8B906857A503}"};

// Each of these is handed to the base class by one constructor in VcdInterfaces.cpp. The typed
// lookups find by identifier and then cast, so asking for a class that does not go with the
// identifier gives null.
inline const QUuid interfaceRange{"{99B44940-BFE1-4083-ADA1-BE703F4B8E03}"};
inline const QUuid interfaceSwitch{"{99B44940-BFE1-4083-ADA1-BE703F4B8E04}"};
inline const QUuid interfaceButton{"{99B44940-BFE1-4083-ADA1-BE703F4B8E05}"};
inline const QUuid interfaceMapStrings{"{99B44940-BFE1-4083-ADA1-BE703F4B8E06}"};
inline const QUuid interfaceAbsoluteValue{"{99B44940-BFE1-4083-ADA1-BE703F4B8E08}"};

// Elements found by their names rather than their identifiers; these identifiers are this
// layer's own.
inline const QUuid elementWhiteBalanceGreen{"{6519038C-1AD8-4E91-9021-66D64090CC85}"};
inline const QUuid elementWhiteBalanceMode{"{6519038D-1AD8-4E91-9021-66D64090CC85}"};
inline const QUuid elementAutoReference{"{6519038E-1AD8-4E91-9021-66D64090CC85}"};
// The next number in this run, 65190390, already belongs to elementAutoMaximum.
inline const QUuid elementAutoMaxValue{"{6519038F-1AD8-4E91-9021-66D64090CC85}"};
inline const QUuid elementIntensity{"{3D505AC5-1A28-428B-83E5-85AA8EB441C1}"};
inline const QUuid elementGlobalBrightness{"{3D505AC6-1A28-428B-83E5-85AA8EB441C1}"};
// An item, though its number continues those of two elements; items and elements are searched in
// separate lists.
inline const QUuid itemColorEnhancement{"{3D505AC7-1A28-428B-83E5-85AA8EB441C1}"};

} // namespace Vcd
} // namespace CameraLib
