#include "engine/reflection/Json.h"

namespace Engine {

std::string ToJson(Instance record) {
    JsonWriter writer;
    record.type->Write(record.object, writer);
    return writer.Take();
}

Value FromJson(std::string_view text, const Type& type) {
    return FromJson(JsonDocument(text).Root(), type);
}

Value FromJson(JsonView json, const Type& type) {
    Value record = type.Create();
    ReadContext context;
    type.Read(record.Get().object, json, context);
    return record;
}

void OverwriteFromJson(std::string_view text, Instance record) {
    const JsonDocument document(text);
    // Whatever is wrong with the text shows in a rehearsal on a scratch record, before the real one is touched.
    FromJson(document.Root(), *record.type);
    ReadContext context;
    record.type->Read(record.object, document.Root(), context);
}

Value CloneRecord(Instance record) {
    Value copy = record.type->Create();
    CopyContext context;
    record.type->Copy(copy.Get().object, record.object, context);
    return copy;
}

} // namespace Engine
