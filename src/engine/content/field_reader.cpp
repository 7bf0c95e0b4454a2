/*
 * Writes attributes and child elements into described fields through untyped addresses, and later
 * checks what was written. Both `Read` methods find a slot by name and pass it to `ReadText` or
 * `ReadElement`, which choose by the kind of value and recurse into records, lists and optionals.
 * Reading leaves notes for `Verify`: which required fields were given, which targets had problems
 * and where records were written. These notes are keyed by address, so values must not move
 * between reading and verifying. `Finish` comes last and throws all the problems together.
 */
#include "engine/content/field_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/references.h"
#include "engine/content/schema.h"

namespace quarn {

void FieldReader::Read(Target target, const Element& element, const Scope& scope,
                       std::initializer_list<std::string_view> handled) {
    // Attributes go first, so a child element that names the same field is written over them.
    for (const Attribute& attribute : element.attributes) {
        const bool isHandled = std::find(handled.begin(), handled.end(), attribute.name) != handled.end();
        if (!isHandled && attribute.name != "if" && attribute.name != "unless")
            Read(target, attribute, scope);
    }

    const std::size_t problemsBefore = problems.size();
    for (const Element& child : element.children) {
        // Each child has its own `Try`, so a bad one does not hide problems in the next. Leaving
        // early for an excluded child counts as success.
        Try(child.where, [&] {
            if (!scope.Includes(child))
                return;
            const Slot slot = SlotOf(target, child.name);
            ReadElement(slot, child, scope);
            // A required list counts as given only when it has an entry.
            if (slot.field.required && (slot.kind.form != ValueKind::List || slot.kind.size(slot.value) > 0))
                givenRequired.insert(slot.value);
        });
    }
    if (!element.text.empty())
        Report(element.where, fmt::format("stray text '{}'", element.text));
    // Problems inside nested records were added to the same list, so they spoil this target as
    // well. Attribute problems are not in this count; the other `Read` marks those itself.
    if (problems.size() != problemsBefore)
        spoiled.insert(target.value);
}

void FieldReader::Read(Target target, const Attribute& attribute, const Scope& scope) {
    Written written;
    // A bad value that came in as a parameter is reported where it was written.
    const bool isRead = Try(attribute.where, [&] { written = scope.Expand(attribute); }) &&
                        Try(attribute.where, [&] { SlotOf(target, attribute.name); }) && Try(written.where, [&] {
                            // The slot is looked up a second time here. The first lookup only
                            // makes an unknown field name count against the attribute's line, not
                            // the line its value came from.
                            const Slot slot = SlotOf(target, attribute.name);
                            ReadText(slot, written);
                            if (slot.field.required && !written.text.empty())
                                givenRequired.insert(slot.value);
                        });
    if (!isRead)
        spoiled.insert(target.value);
}

// The object is handed on unchanged, so names inside a nested record are looked for from the same
// object as its owner's.
FieldReader::Slot FieldReader::SlotOf(Target target, std::string_view name) {
    const FieldInfo* field = target.type->FindField(name);
    if (!field)
        throw ValueError(fmt::format("{} has no field '{}'", target.type->name, name));
    return {*field, *field->kind, field->access(target.value), target.object};
}

// A vector is cleared and gets fresh entries. An array ignores the resize, so the size check
// catches the excess: three entries for an array of two leave the size at 2, and 2 < 3 throws.
// Fewer entries leave the rest of an array as it was.
void FieldReader::Slot::Resize(std::size_t size) const {
    kind.resize(value, size);
    if (kind.size(value) < size)
        throw ValueError(fmt::format("'{}' holds at most {} entries", field.name, kind.size(value)));
}

void FieldReader::ReadText(Slot slot, const Written& written) {
    const std::string& text = written.text;
    switch (slot.kind.form) {
        case ValueKind::Plain:
            return ReadPlain(slot, text);
        case ValueKind::Record:
            // The type is part of the key because a record and its first field can share an
            // address.
            if (!text.empty())
                recordLocations[{slot.value, &slot.kind.type()}] = written.where;
            return ReadPlain(slot, text);
        case ValueKind::File:
            if (!text.empty() && !content.HasFile(text))
                throw ValueError(fmt::format("there is no file '{}'", text));
            static_cast<ContentFile*>(slot.value)->path = text;
            return;
        case ValueKind::Reference:
            *static_cast<AnyRef*>(slot.value) = ResolveReference(written, slot.kind.type(), slot.object);
            return;
        case ValueKind::DefinitionPointer:
            return slot.kind.setPointer(slot.value, text.empty() ? nullptr : FindDefinition(slot.kind.type(), text));
        case ValueKind::Template:
            return ReadTemplate(slot, written);
        case ValueKind::Event:
            static_cast<EventBase*>(slot.value)->wires = ResolveWires(written, slot.object);
            return;
        case ValueKind::List: {
            // A bad entry here throws out of the loop and ends the whole list, unlike entries
            // written as elements, which are tried one by one.
            const auto entries = Split(text, ",");
            slot.Resize(entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i)
                ReadEntry(slot.Entry(i), {std::string(entries[i]), written.scope, written.where});
            return;
        }
        case ValueKind::Optional:
            // Empty text resets the optional. Other text is read into the value it already holds,
            // or into a new one.
            slot.Resize(text.empty() ? 0 : 1);
            if (!text.empty())
                ReadText(slot.Entry(0), written);
            return;
    }
}

// For a record of two fields without a parser of its own, "3 5" sets the first field to 3 and the
// second to 5. With fewer words the later fields keep their values; with more it throws, which
// keeps `field` from running past the end.
void FieldReader::ReadEntry(Slot slot, const Written& written) {
    if (slot.kind.form != ValueKind::Record || slot.kind.parse)
        return ReadText(slot, written);

    const Target record{&slot.kind.type(), slot.value, slot.object};
    const auto words = Split(written.text, " ");
    if (words.size() > record.type->fields.size())
        throw ValueError(fmt::format("'{}' has more than {} values", written.text, record.type->fields.size()));
    recordLocations[{slot.value, record.type}] = written.where;
    auto field = record.type->fields.begin();
    for (std::string_view word : words) {
        const Slot part = SlotOf(record, (field++)->name);
        ReadText(part, {std::string(word), written.scope, written.where});
        if (part.field.required)
            givenRequired.insert(part.value);
    }
}

void FieldReader::ReadElement(Slot slot, const Element& element, const Scope& scope) {
    if (slot.kind.form == ValueKind::Optional) {
        // An element opens the optional even without text, whereas an empty attribute resets it.
        slot.Resize(1);
        return ReadElement(slot.Entry(0), element, scope);
    }
    if (slot.kind.form == ValueKind::Record && element.text.empty()) {
        const TypeInfo& type = slot.kind.type();
        // `second` is true only for a new key. A later write moves the location but does not apply
        // the defaults again, which would undo fields set earlier. The defaults come before `Read`
        // so that the element's own fields win.
        const bool isFirstWrite = recordLocations.insert_or_assign({slot.value, &type}, element.where).second;
        if (isFirstWrite && type.elementDefaults)
            type.elementDefaults(slot.value);
        return Read({&type, slot.value, slot.object}, element, scope);
    }

    for (const Attribute& attribute : element.attributes)
        if (attribute.name != "if" && attribute.name != "unless")
            throw ValueError(fmt::format("<{}> takes no attribute '{}'", element.name, attribute.name));
    if (element.children.empty())
        return ReadText(slot, scope.Expand(element.text, element.where));
    if (slot.kind.form != ValueKind::List)
        throw ValueError(fmt::format("<{}> takes no element '{}'", element.name, element.children.front().name));

    // The included entries are collected first because the list must have its final size before
    // any is written: resizing clears it and may move it. With one of three entries excluded, the
    // size is 2 and the indexes have no gap.
    std::vector<const Element*> entries;
    for (const Element& entry : element.children)
        if (scope.Includes(entry))
            entries.push_back(&entry);
    slot.Resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        Try(entries[i]->where, [&] { ReadElement(slot.Entry(i), *entries[i], scope); });
}

void FieldReader::ReadPlain(Slot slot, const std::string& text) {
    // Empty text leaves a field as it is, except for a string, where it is a value. Comparing
    // addresses works because `KindOf` keeps one object per type.
    if (text.empty() && &slot.kind != &schema_detail::KindOf<std::string>())
        return;
    if (!slot.kind.parse)
        throw ValueError(fmt::format("'{0}' is written as an element: <{0} .../>", slot.field.name));
    // The value is stored before its limits are checked, so a number out of range stays in the
    // field while the error is reported.
    slot.kind.parse(text, slot.value);

    if (!slot.kind.asNumber)
        return;
    // Compared as floats, the type of most fields, so that a limit such as 0.1 can be met exactly.
    const double number = slot.kind.asNumber(slot.value);
    // A float field set to 0.1 widens to about 0.1000000015, which is above a `max` of 0.1 until
    // both are rounded to float.
    const auto meets = [number](double limit) { return static_cast<float>(number) == static_cast<float>(limit); };
    if (number < slot.field.min && !meets(slot.field.min))
        throw ValueError(fmt::format("{} '{}' is below {}", slot.field.name, text, slot.field.min));
    if (number > slot.field.max && !meets(slot.field.max))
        throw ValueError(fmt::format("{} '{}' is above {}", slot.field.name, text, slot.field.max));
}

// Several definitions may share a name; the first that casts to the wanted type is taken. The
// result is already that type's pointer, which matters because `setPointer` casts it straight from
// `void*`.
void* FieldReader::FindDefinition(const TypeInfo& type, const std::string& name) const {
    if (type.fromDefinition)
        for (Definition* definition : content.Named(name))
            if (void* found = type.fromDefinition(definition))
                return found;
    throw ValueError(fmt::format("there is no {} '{}'", type.name.empty() ? "definition" : type.name, name));
}

void FieldReader::ReadTemplate(Slot slot, const Written& written) {
    // Clearing first drops an earlier file or object, so only one of the two is set afterwards.
    AnyTemplate& value = *static_cast<AnyTemplate*>(slot.value) = {};
    if (written.text.empty())
        return;
    // A file wins over an object of the same name.
    if (content.HasFile(written.text + ".xml")) {
        value.file = written.text;
        content.NoteTemplateUse(written.text, slot.kind.type(), written.where.Text());
        return;
    }
    if (!slot.object)
        throw ValueError(fmt::format("there is no template '{}'", written.text));
    value.object = &written.scope->FindObject(written.text, *slot.object);
    // Called only for its error when the object lacks the wanted component; the result is not
    // needed.
    PickOfType(*value.object, slot.kind.type());
}

void FieldReader::Verify(Target target, Location where) {
    // The problems of a spoiled target are already reported, and its checks could stumble over
    // half-read values.
    if (!spoiled.empty() && spoiled.contains(target.value))
        return;
    const std::size_t problemsBefore = problems.size();
    for (const FieldInfo& field : target.type->fields) {
        if (field.required && !givenRequired.contains(field.access(target.value)))
            Report(where, fmt::format("{} needs '{}'", target.type->name, field.name));
        if (field.kind->form == ValueKind::Record || field.kind->entry)
            VerifyValue(*field.kind, field.access(target.value));
    }
    // The type's own checks run only when its required fields are there and its nested values
    // passed, so they can rely on both.
    if (problems.size() != problemsBefore)
        return;
    for (const auto& check : target.type->checks)
        if (const std::string problem = check(target.value); !problem.empty())
            Report(where, problem);
}

void FieldReader::VerifyValue(const ValueKind& kind, void* value) {
    // Covers lists and optionals alike; an empty optional has size 0 and is passed over.
    if (kind.entry) {
        for (std::size_t i = 0; i < kind.size(value); ++i)
            VerifyValue(kind.entry(), kind.at(value, i));
    } else if (kind.form == ValueKind::Record) {
        // A record that content never wrote keeps its defaults, and nobody is to blame for those.
        if (const auto written = recordLocations.find({value, &kind.type()}); written != recordLocations.end())
            Verify({&kind.type(), value}, written->second);
    }
}

void FieldReader::Report(Location where, std::string_view problem) {
    problems.push_back(fmt::format("{}: {}", where.Text(), problem));
}

void FieldReader::Finish() {
    if (!problems.empty())
        throw ContentError(std::move(problems));
}

}  // namespace quarn
