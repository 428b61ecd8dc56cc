#pragma once

/// A record lists its JSON keys once, in their order, for reading and writing (see Json.h):
///
///     struct Preset {
///         int AutoBuild = 0;
///         bool Minimized = false;
///
///         JSON_FIELDS(FIELD(AutoBuild), FIELD(Minimized))
///     };
///
/// Reading leaves a missing key at its default and ignores unknown keys. Beside the macros below, the list takes
/// `field("key", self.member)` for a key with another name, `field.Required("key", self.member)`, and
/// `field.Computed("key", expression)` for a key that is written but never read.
#define JSON_FIELDS(...)                                                                                               \
    static void Fields(auto& self, auto& field) { __VA_ARGS__; }

#define FIELD(Name) field(#Name, self.Name)
/// Reading fails without this key.
#define REQUIRED_FIELD(Name) field.Required(#Name, self.Name)
/// The keys of a base record.
#define BASE_FIELDS(Base) Base::Fields(self, field)
