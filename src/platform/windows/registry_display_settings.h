#pragma once

#include "platform/registry/c_registry.h"
#include "platform/seams.h"

namespace platform {

// The applied DPI as Windows records it for the user (value AppliedDPI of the key
// HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics), read through the registry class.
// The key is opened straight into the class's shared KeyHandle and stays open there.
class RegistryDisplaySettings : public DisplaySettings {
 public:
  AppliedDpi ReadAppliedDpi() override;

 private:
  registry::cRegistry registry_;
};

// How a value read from the registry meets the number 96 in a loose comparison: empty is
// Missing; integers, and text that reads as a number (spaces around it, a sign, a fraction,
// an exponent, &H hex or &O octal), are a Number; anything else cannot be compared.
AppliedDpi AppliedDpiFromValue(const registry::Variant& value);

}  // namespace platform
