/*
 * Looks up an object's run-time class name in a table of factories and has the match build a
 * wrapper around the object's registry handle.
 */
#include "core/binding/type_registry.h"

#include <unordered_map>

#include "core/binding/wrapper.h"

namespace corvisto {
namespace {

auto& type_registry = *new std::unordered_map<wxString, TsmWrapperFactory>;

}  // namespace

Value TsmWrapperFactory::Wrap(const wxObject& object) const { return new_wrapper(m_ruby_class, &handle_of(&object)); }

// `emplace` keeps the first factory registered under a name; a later one is ignored.
void register_wrapper_factory(const TsmWrapperFactory& factory) { type_registry.emplace(factory.GetName(), factory); }

Value wrap_by_class_name(const wxObject* object) {
  if (!object) return nil;
  const auto found = type_registry.find(object->GetClassInfo()->GetClassName());
  return found == type_registry.end() ? nil : found->second.Wrap(*object);
}

}  // namespace corvisto
