// Wx::ConfigBase and Wx::Config.
//
// The toolkit's store writes its file only when it is flushed or deleted, and nothing deletes it at exit. So
// whatever may have changed it flushes.

#include <wx/config.h>

#include <charconv>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// A key, or the path of a group.
struct Path : Rule<wxString> {
  static Path from(Value value) { return {value_to_string(value)}; }

  void check(wxConfigBase& config) const {
    refuse_unless(value.find_first_of("\r\n") == wxString::npos, "the file has no way to hold a line break in a key");
    // The toolkit recurses once for each group in a path.
    refuse_unless(config.GetPath().length() + value.length() <= 4096, "the path is too long");
  }
};

// The toolkit would keep six digits.
wxString exact_text(double number) {
  char text[32];
  return wxString::FromAscii(text, std::to_chars(text, std::end(text), number).ptr - text);
}

// A read changes the store if that records defaults.
template <class T>
T read(wxConfigBase& config, const wxString& key, const T& fallback) {
  T value;
  if (!config.Read(key, &value, fallback)) config.Flush();
  return value;
}

// The toolkit's own conversion rejects the smallest numbers.
double read_float(wxConfigBase& config, Path key, Optional<double> fallback) {
  const std::string text = read(config, key, exact_text(fallback)).utf8_string();
  const char* const end = text.data() + text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
  return error == std::errc() && stop == end ? number : fallback;
}

long value_to_long(Value integer) {
  long number = 0;
  protect([&] { number = rb_num2long(integer.raw); });
  return number;
}

// Any value, in the form in which the store keeps it.
struct Setting : Rule<wxString> {
  static Setting from(Value value) {
    if (value.is_string()) return {value_to_string(value)};
    if (value.is_float()) return {exact_text(value_to_double(value))};
    return {wxString() << (value.is_integer() ? value_to_long(value) : long{value.is_true()})};
  }
};

void write(wxConfigBase& config, Path key, Setting setting) {
  config.Write(key, setting.value);
  config.Flush();
}

void free_config(Self self) {
  const Handle* const handle = handle_of(self);
  if (handle && !handle->has_ended()) {
    wxConfigBase* const config = &value_to_ref<wxConfigBase>(self);
    if (config == wxConfigBase::Get(false)) wxConfigBase::Set(nullptr);
    delete_object(config);
  }
  rebind(self, nullptr);
}

void define_ConfigBase(HandWritten<wxConfigBase> klass) {
  klass.class_method("get", [](Optional<FalseOnly, true> create) { return wxConfigBase::Get(create); })
      .class_method("set", [](NilOr<wxConfigBase> config) { return wxConfigBase::Set(config); })
      .class_method<&wxConfigBase::Create>("create")
      .class_method<&wxConfigBase::DontCreateOnDemand>("dont_create_on_demand");

  klass
      .method("read", [](wxConfigBase& config, Path key,
                         Optional<wxString> fallback) { return read<wxString>(config, key, fallback); })
      .method("read_int",
              [](wxConfigBase& config, Path key, Optional<int> fallback) { return read<long>(config, key, fallback); })
      .method<read_float>("read_float")
      .method("read_bool", [](wxConfigBase& config, Path key,
                              Optional<TrueOnly> fallback) { return read<bool>(config, key, fallback); })
      .method<write>("write")
      .method("set_path", [](wxConfigBase& config, Path path) { config.SetPath(path); })
      .method("set_record_defaults",
              [](wxConfigBase& config, Optional<FalseOnly, true> record) { config.SetRecordDefaults(record); })
      .method("set_expand_env_vars",
              [](wxConfigBase& config, Optional<FalseOnly, true> expand) { config.SetExpandEnvVars(expand); })
      .method<&wxConfigBase::DeleteAll>("delete_all")
      .method<free_config>("free");
}

void define_Config(HandWritten<wxConfig> klass) {
  klass.constructor([](Optional<wxString> application, Optional<wxString> vendor, Optional<wxString> local_file,
                       Optional<wxString> global_file, Optional<Style> style) {
    // Without this flag the store has no file at all.
    return new wxConfig(application, vendor, local_file, global_file, style | wxCONFIG_USE_LOCAL_FILE);
  });
}

const ClassRegistrar config_base_class{"ConfigBase", "Object", define_ConfigBase};
const ClassRegistrar config_class{"Config", "ConfigBase", define_Config};

}  // namespace
}  // namespace corvisto
