#!/usr/bin/env python3
"""Generates the protocol classes from the schema files.

The schema files (net/messages/*.schema and data/entities/*.schema) declare, one block
per class, its kind and name followed by indented lines:

    enum EMRaceResult                      request ReqStartRace
        Completed 0                            1 MapId int32
        Collided 1                             2 CarId int32

    entity GDCar handwritten
        0 Id string
        5 LastUseTime int64
        event Sold NotifyCarSold
        request .UpgradeCar ReqUpgradeCar -> RespUpgradeCar ()
        report .Move ReportChallengeMove (time, position)

Kinds: enum, request, response, report, notify, entity, record. Field types: int32,
int64, float32, float64, bool, string, a protocol enum, a record, or map<K, V> with K
int32 or string. The flag `handwritten` makes the generator emit `<Name>Base` and leaves
`<Name>` to a hand-written class deriving from it (its rules live there); `global` marks
the entity that implements IGlobalEntity. An entity's `event` lines name its server
events and their notification messages; `request` and `report` lines give the route
suffix (the stub is named after it), the messages and the argument names, one per
request field in field order.

Usage:
    gen_protocol.py --part net|data|tests --list SCHEMA...        print the outputs
    gen_protocol.py --part net|data|tests --out DIR --source-root ROOT SCHEMA...
"""

import argparse
import os
import re
import sys

SCALARS = {
    "int32": "int32_t",
    "int64": "int64_t",
    "float32": "float",
    "float64": "double",
    "bool": "bool",
    "string": "std::string",
}
MESSAGE_KINDS = {
    "request": "Orvan::IRequestMessage",
    "response": "Orvan::IResponseMessage",
    "report": "Orvan::IReportMessage",
    "notify": "Orvan::INotifyMessage",
}
CLASS_KINDS = set(MESSAGE_KINDS) | {"entity", "record"}
PREFIXES = {"request": "Req", "response": "Resp", "report": "Report", "notify": "Notify", "entity": "GD", "record": "GD",
            "enum": "EM"}
MAP_KEYS = {"int32", "string"}
MAP_VALUES = {"int32", "int64", "float32", "bool", "string"}


class SchemaError(Exception):
    pass


class Type:
    def __init__(self, kind, name=None, key=None, value=None):
        self.kind = kind  # scalar, enum, record, map
        self.name = name
        self.key = key
        self.value = value

    def cpp(self):
        if self.kind == "scalar":
            return SCALARS[self.name]
        if self.kind == "enum":
            return self.name
        if self.kind == "record":
            return "std::shared_ptr<%s>" % self.name
        return "std::shared_ptr<Orvan::OrderedMap<%s, %s>>" % (self.key.cpp(), self.value.cpp())

    def arg(self):
        """How a value of this type is passed to an event handler or a stub."""
        if self.kind == "enum" or (self.kind == "scalar" and self.name != "string"):
            return self.cpp()
        return "const %s&" % self.cpp()

    def records(self):
        if self.kind == "record":
            return [self.name]
        if self.kind == "map":
            return self.value.records()
        return []

    def enums(self):
        if self.kind == "enum":
            return [self.name]
        if self.kind == "map":
            return self.key.enums() + self.value.enums()
        return []


class Field:
    def __init__(self, number, name, type_, line):
        self.number = number
        self.name = name
        self.type = type_
        self.line = line


class Operation:
    def __init__(self, kind, route, request, response, args, line):
        self.kind = kind  # request or report
        self.route = route
        self.request = request
        self.response = response
        self.args = args
        self.line = line

    @property
    def stub(self):
        return ("Request" if self.kind == "request" else "Report") + self.route[1:]


class Class:
    def __init__(self, kind, name, flags, schema, line):
        self.kind = kind
        self.name = name
        self.flags = flags
        self.schema = schema
        self.line = line
        self.fields = []
        self.members = []  # enums: (name, value)
        self.events = []  # entities: (event name, notify message)
        self.operations = []

    @property
    def handwritten(self):
        return "handwritten" in self.flags

    @property
    def gen(self):
        """The name of the generated class."""
        return self.name + "Base" if self.handwritten else self.name

    @property
    def is_message(self):
        return self.kind in MESSAGE_KINDS

    @property
    def folder(self):
        return "net/messages" if self.kind in MESSAGE_KINDS or self.kind == "enum" else "data/entities"

    @property
    def header(self):
        """Where code includes the class from (hand-written or generated)."""
        return "%s/%s.h" % (self.folder, self.name)

    @property
    def gen_header(self):
        return "%s/%s.h" % (self.folder, self.gen)


# ---------------------------------------------------------------------------- parsing

FIELD_RE = re.compile(r"^(\d+)\s+(\w+)\s+(.+)$")
MAP_RE = re.compile(r"^map<\s*(\w+)\s*,\s*(\w+)\s*>$")
OP_RE = re.compile(r"^(request|report)\s+(\.\w+)\s+(\w+)(?:\s*->\s*(\w+))?\s*\(([^)]*)\)$")
EVENT_RE = re.compile(r"^event\s+(\w+)\s+(\w+)$")
MEMBER_RE = re.compile(r"^(\w+)\s+(-?\d+)$")


def parse(paths):
    classes = []
    for path in paths:
        current = None
        with open(path, encoding="utf-8") as f:
            for lineno, raw in enumerate(f, 1):
                where = "%s:%d" % (path, lineno)
                text = raw.split("#", 1)[0].rstrip()
                if not text.strip():
                    continue
                if not text[0].isspace():
                    words = text.split()
                    if words[0] not in CLASS_KINDS and words[0] != "enum" or len(words) < 2:
                        raise SchemaError("%s: expected a class declaration, got %r" % (where, text))
                    current = Class(words[0], words[1], words[2:], path, where)
                    for flag in current.flags:
                        if flag not in ("handwritten", "global"):
                            raise SchemaError("%s: unknown flag %r" % (where, flag))
                    classes.append(current)
                    continue
                if current is None:
                    raise SchemaError("%s: indented line outside a class" % where)
                line = text.strip()
                if current.kind == "enum":
                    m = MEMBER_RE.match(line)
                    if not m:
                        raise SchemaError("%s: expected 'Member value', got %r" % (where, line))
                    current.members.append((m.group(1), int(m.group(2))))
                    continue
                m = EVENT_RE.match(line)
                if m:
                    current.events.append((m.group(1), m.group(2), where))
                    continue
                m = OP_RE.match(line)
                if m:
                    args = [a.strip() for a in m.group(5).split(",") if a.strip()]
                    current.operations.append(Operation(m.group(1), m.group(2), m.group(3), m.group(4), args, where))
                    continue
                m = FIELD_RE.match(line)
                if m:
                    current.fields.append(Field(int(m.group(1)), m.group(2), m.group(3).strip(), where))
                    continue
                raise SchemaError("%s: cannot read %r" % (where, line))
    return classes


def resolve_type(text, by_name, where):
    m = MAP_RE.match(text)
    if m:
        key = resolve_type(m.group(1), by_name, where)
        value = resolve_type(m.group(2), by_name, where)
        if not (key.kind == "scalar" and key.name in MAP_KEYS):
            raise SchemaError("%s: map keys are int32 or string, not %s" % (where, m.group(1)))
        if not (value.kind == "record" or (value.kind == "scalar" and value.name in MAP_VALUES)):
            raise SchemaError("%s: a map cannot hold %s" % (where, m.group(2)))
        return Type("map", key=key, value=value)
    if text in SCALARS:
        return Type("scalar", text)
    target = by_name.get(text)
    if target is None:
        raise SchemaError("%s: unknown type %s" % (where, text))
    if target.kind == "enum":
        return Type("enum", text)
    if target.kind in ("record", "entity"):
        return Type("record", text)
    raise SchemaError("%s: %s is a %s and cannot be a field" % (where, text, target.kind))


def check(classes):
    by_name = {}
    for c in classes:
        if c.name in by_name:
            raise SchemaError("%s: %s declared twice" % (c.line, c.name))
        if not c.name.startswith(PREFIXES[c.kind]):
            raise SchemaError("%s: a %s name starts with %s" % (c.line, c.kind, PREFIXES[c.kind]))
        by_name[c.name] = c
    for c in classes:
        if "global" in c.flags and c.kind != "entity":
            raise SchemaError("%s: only an entity can be global" % c.line)
        if c.kind == "enum":
            names = [m[0] for m in c.members]
            if len(set(names)) != len(names) or not names:
                raise SchemaError("%s: enum members must be unique and present" % c.line)
            continue
        if c.handwritten and c.kind not in ("entity", "record", "response"):
            raise SchemaError("%s: only entities, records and responses are hand-written" % c.line)
        numbers = set()
        names = set()
        for f in c.fields:
            f.type = resolve_type(f.type, by_name, f.line)
            if f.number in numbers or f.name in names:
                raise SchemaError("%s: field number or name used twice" % f.line)
            if f.number > 8191:
                raise SchemaError("%s: field numbers stop at 8191" % f.line)
            numbers.add(f.number)
            names.add(f.name)
        if c.fields != sorted(c.fields, key=lambda f: f.number):
            raise SchemaError("%s: fields must follow their numbers" % c.line)
        if c.kind == "entity":
            if not c.fields or c.fields[0].number != 0 or c.fields[0].name != "Id" or c.fields[0].type.name != "string":
                raise SchemaError("%s: an entity starts with field 0, Id string" % c.line)
        elif c.is_message and any(f.number == 0 for f in c.fields):
            raise SchemaError("%s: message fields count from 1" % c.line)
        if (c.events or c.operations) and c.kind != "entity":
            raise SchemaError("%s: only entities have events and operations" % c.line)
        for name, message, where in c.events:
            target = by_name.get(message)
            if target is None or target.kind != "notify":
                raise SchemaError("%s: %s is no notification message" % (where, message))
        seen = set()
        for op in c.operations:
            key = (op.kind, op.route)
            if key in seen:
                raise SchemaError("%s: %s %s declared twice" % (op.line, op.kind, op.route))
            seen.add(key)
            req = by_name.get(op.request)
            if req is None or req.kind != op.kind:
                raise SchemaError("%s: %s is no %s message" % (op.line, op.request, op.kind))
            if op.kind == "request":
                resp = by_name.get(op.response) if op.response else None
                if resp is None or resp.kind != "response":
                    raise SchemaError("%s: %s is no response message" % (op.line, op.response))
            elif op.response:
                raise SchemaError("%s: a report has no response" % op.line)
            if len(op.args) != len(req.fields):
                raise SchemaError("%s: %s has %d fields, the stub names %d arguments"
                                  % (op.line, op.request, len(req.fields), len(op.args)))
    # Records reachable from messages are compiled with the messages.
    protocol = set()
    pending = [r for c in classes if c.is_message for f in c.fields for r in f.type.records()]
    while pending:
        name = pending.pop()
        if name in protocol:
            continue
        protocol.add(name)
        target = by_name[name]
        if target.kind != "record":
            raise SchemaError("%s: messages carry records, not the entity %s" % (target.line, name))
        if target.handwritten:
            raise SchemaError("%s: %s travels in messages and cannot have hand-written rules" % (target.line, name))
        pending.extend(r for f in target.fields for r in f.type.records())
    return by_name, protocol


# ---------------------------------------------------------------------------- emitting

HEADER_NOTE = "// Generated by tools/gen/gen_protocol.py from %s; do not edit.\n"


def schema_note(c, root):
    return HEADER_NOTE % os.path.relpath(c.schema, root).replace(os.sep, "/")


def lower_first(name):
    return name[:1].lower() + name[1:]


def event_lines(c, f):
    owner = c.name + "&"
    t = f.type
    if t.kind == "map":
        k, v = t.key.arg(), t.value.arg()
        return [
            "Orvan::ChangeEvent<%s, %s, %s> On%sAdd;" % (owner, k, v, f.name),
            "Orvan::ChangeEvent<%s, %s> On%sRemove;" % (owner, k, f.name),
            "Orvan::ChangeEvent<%s, %s, %s> On%sReplace;" % (owner, k, v, f.name),
        ]
    return ["Orvan::ChangeEvent<%s, %s> On%sChanged;" % (owner, t.arg(), f.name)]


def emit_enum(c, root):
    out = [schema_note(c, root), "#pragma once\n\n#include <cstdint>\n\n"]
    out.append("enum class %s : int32_t {\n" % c.name)
    for name, value in c.members:
        out.append("    %s = %d,\n" % (name, value))
    out.append("};\n")
    return "".join(out)


def class_includes(c, by_name):
    includes = set()
    for f in c.fields:
        for r in f.type.records():
            includes.add(by_name[r].header)
        for e in f.type.enums():
            includes.add(by_name[e].header)
    for _, message, _ in c.events:
        includes.add(by_name[message].header)
    for op in c.operations:
        includes.add(by_name[op.request].header)
        if op.response:
            includes.add(by_name[op.response].header)
        for f in by_name[op.request].fields:
            for e in f.type.enums():
                includes.add(by_name[e].header)
            for r in f.type.records():
                includes.add(by_name[r].header)
    return sorted(includes)


def stub_declarations(c, by_name):
    out = []
    for op in c.operations:
        req = by_name[op.request]
        if op.kind == "request":
            ret = "Orvan::ResponsePromise<%s>" % op.response
        else:
            ret = "void"
        # Qualified: a report stub is named like its message (ReportTraceLog).
        out.append("    %s %s(const ::%s& data);\n" % (ret, op.stub, op.request))
        params = ", ".join("%s %s" % (f.type.arg(), a) for f, a in zip(req.fields, op.args))
        out.append("    %s %s(%s);\n" % (ret, op.stub, params))
    return out


def emit_class_header(c, by_name, root):
    out = [schema_note(c, root), "#pragma once\n\n"]
    out.append("#include <cstdint>\n#include <memory>\n#include <span>\n#include <string>\n#include <vector>\n\n")
    includes = ["net/ChangeEvent.h"]
    if any(f.type.kind == "map" for f in c.fields):
        includes.append("net/OrderedMap.h")
    if c.kind != "record":
        includes.append("net/IMessage.h")
    if c.kind == "entity":
        includes.append("net/IEntity.h")
    if c.operations:
        includes.append("net/INetworkManager.h")
    includes += [h for h in class_includes(c, by_name) if h != c.header]
    for h in includes:
        out.append('#include "%s"\n' % h)
    out.append("\n")
    if c.handwritten:
        out.append("class %s;\n\n" % c.name)
    if c.kind == "record":
        bases = ""
    elif c.kind == "entity":
        bases = " : public Orvan::IMessage, public Orvan::%s" % ("IGlobalEntity" if "global" in c.flags else "IEntity")
    else:
        bases = " : public Orvan::IMessage, public %s" % MESSAGE_KINDS[c.kind]
    out.append("class %s%s {\npublic:\n" % (c.gen, bases))
    for f in c.fields:
        out.append("    %s %s{};\n" % (f.type.cpp(), f.name))
        for e in event_lines(c, f):
            out.append("    %s\n" % e)
    for name, message, _ in c.events:
        out.append("    Orvan::ChangeEvent<const std::shared_ptr<%s>&> On%sNotify;\n" % (message, name))
    if c.fields or c.events:
        out.append("\n")
    virtual = " override" if c.kind != "record" else ""
    out.append("    int32_t Size() const%s;\n" % virtual)
    out.append("    std::vector<uint8_t> Marshal() const%s;\n" % virtual)
    out.append("    int32_t MarshalTo(uint8_t* buffer, int32_t pos) const%s;\n" % virtual)
    out.append("    void Unmarshal(std::span<const uint8_t> data, int32_t start, int32_t length)%s;\n" % virtual)
    out.append("    // Decodes exactly this range; nested blocks are decoded through it in place.\n")
    out.append("    void UnmarshalRange(std::span<const uint8_t> data);\n")
    if c.kind != "record":
        out.append('    const char* TypeName() const override { return "%s"; }\n' % c.name)
    else:
        out.append('    static const char* TypeName() { return "%s"; }\n' % c.name)
    if c.kind == "entity":
        out.append("    void DispatchNotify(const std::string& eventName, std::span<const uint8_t> payload) override;\n")
    if c.operations:
        out.append("\n")
        out.extend(stub_declarations(c, by_name))
    if c.handwritten:
        out.append("\nprotected:\n    %s() = default;\n" % c.gen)
    out.append("};\n")
    return "".join(out)


def emit_class_source(c, by_name):
    g = c.gen
    out = []
    self_needed = bool(c.fields)
    out.append("int32_t %s::Size() const\n{\n" % g)
    if c.fields:
        out.append("    int32_t size = 0;\n")
        for f in c.fields:
            out.append("    size += Orvan::SizeOfField(%s);\n" % f.name)
        out.append("    return size;\n}\n\n")
    else:
        out.append("    return 0;\n}\n\n")
    out.append("std::vector<uint8_t> %s::Marshal() const\n{\n" % g)
    out.append("    const int32_t size = Size();\n    std::vector<uint8_t> buffer(static_cast<size_t>(size));\n")
    out.append("    MarshalTo(buffer.data(), size);\n    return buffer;\n}\n\n")
    out.append("int32_t %s::MarshalTo(uint8_t* buffer, int32_t pos) const\n{\n" % g)
    for f in reversed(c.fields):
        out.append("    pos = Orvan::WriteField(buffer, pos, %d, %s);\n" % (f.number, f.name))
    if not c.fields:
        out.append("    (void)buffer;\n")
    out.append("    return pos;\n}\n\n")
    out.append("void %s::Unmarshal(std::span<const uint8_t> data, int32_t start, int32_t length)\n{\n" % g)
    out.append("    UnmarshalRange(Orvan::OrvanCodecUtils::CheckedRange(data, start, length));\n}\n\n")
    out.append("void %s::UnmarshalRange(std::span<const uint8_t> data)\n{\n" % g)
    if self_needed:
        out.append("    auto& self = static_cast<%s&>(*this);\n" % c.name)
    out.append("    const int64_t end = static_cast<int64_t>(data.size());\n    int64_t pos = 0;\n")
    out.append("    while (pos < end) {\n        int32_t field = 0;\n        int32_t wire = 0;\n")
    out.append("        pos += Orvan::OrvanCodecUtils::ReadFieldHeader(data, pos, field, wire);\n")
    out.append("        switch (field) {\n")
    for f in c.fields:
        if f.type.kind == "map":
            events = "On%sAdd, On%sRemove, On%sReplace" % (f.name, f.name, f.name)
        else:
            events = "On%sChanged" % f.name
        out.append("        case %d: pos += Orvan::DecodeField(data, pos, wire, self, %s, %s); break;\n"
                   % (f.number, f.name, events))
    out.append("        default: pos += Orvan::OrvanCodecUtils::ReadSkip(data, pos, wire); break;\n")
    out.append("        }\n    }\n}\n\n")
    if c.kind == "entity":
        out.append("void %s::DispatchNotify(const std::string& eventName, std::span<const uint8_t> payload)\n{\n" % g)
        if not c.events:
            out.append("    (void)eventName;\n    (void)payload;\n")
        for name, message, _ in c.events:
            out.append('    if (eventName == "%s") {\n' % name)
            out.append("        if (On%sNotify.HasHandlers()) {\n" % name)
            out.append("            auto message = std::make_shared<%s>();\n" % message)
            out.append("            message->Unmarshal(payload, 0, static_cast<int32_t>(payload.size()));\n")
            out.append("            On%sNotify.Invoke(message);\n        }\n        return;\n    }\n" % name)
        out.append("}\n\n")
    for op in c.operations:
        req = by_name[op.request]
        if op.kind == "request":
            ret = "Orvan::ResponsePromise<%s>" % op.response
            out.append("%s %s::%s(const ::%s& data)\n{\n" % (ret, g, op.stub, op.request))
            out.append("    auto& manager = Orvan::INetworkManager::Current();\n")
            out.append('    return manager.Request<%s>(manager.GetAddress(*this) + "%s", data);\n}\n\n'
                       % (op.response, op.route))
        else:
            ret = "void"
            out.append("void %s::%s(const ::%s& data)\n{\n" % (g, op.stub, op.request))
            out.append("    auto& manager = Orvan::INetworkManager::Current();\n")
            out.append('    manager.Report(manager.GetAddress(*this) + "%s", data);\n}\n\n' % op.route)
        params = ", ".join("%s %s" % (f.type.arg(), a) for f, a in zip(req.fields, op.args))
        out.append("%s %s::%s(%s)\n{\n    ::%s data;\n" % (ret, g, op.stub, params, op.request))
        for f, a in zip(req.fields, op.args):
            out.append("    data.%s = %s;\n" % (f.name, a))
        out.append("    %s%s(data);\n}\n\n" % ("return " if op.kind == "request" else "", op.stub))
    return "".join(out)


def emit_group_source(group, by_name, root, schema):
    includes = set(["net/OrvanFieldCodec.h"])
    for c in group:
        includes.add(c.header)
        includes.update(class_includes(c, by_name))
    out = [HEADER_NOTE % os.path.relpath(schema, root).replace(os.sep, "/")]
    for h in sorted(includes):
        out.append('#include "%s"\n' % h)
    out.append("\n")
    for c in group:
        out.append("// ---- %s\n\n" % c.name)
        out.append(emit_class_source(c, by_name))
    return "".join(out)


def emit_entity_factory(entities):
    h = [HEADER_NOTE % "the entity schema",
         "#pragma once\n\n#include <memory>\n#include <string>\n\n#include \"net/IEntity.h\"\n\n",
         "// Makes a new, empty entity from its exact type name; null for any other name.\n",
         "class EntityFactory : public Orvan::IEntityFactory {\npublic:\n",
         "    std::shared_ptr<Orvan::IEntity> Create(const std::string& entityType) const override;\n};\n"]
    s = [HEADER_NOTE % "the entity schema", '#include "data/entities/EntityFactory.h"\n\n']
    for c in entities:
        s.append('#include "%s"\n' % c.header)
    s.append("\nstd::shared_ptr<Orvan::IEntity> EntityFactory::Create(const std::string& entityType) const\n{\n")
    for c in entities:
        s.append('    if (entityType == "%s") return std::make_shared<%s>();\n' % (c.name, c.name))
    s.append("    return nullptr;\n}\n")
    return "".join(h), "".join(s)


def emit_operation_table(entities, by_name):
    h = [HEADER_NOTE % "the entity schema", """#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "net/IMessage.h"

// Every request and report an entity sends: for the server emulator, which decodes the
// request and encodes the answer, and for tests that walk all operations.
struct OperationInfo {
    std::string_view Entity;        // the sending entity's type name
    std::string_view Route;         // the route suffix after the entity address, with its dot
    bool IsReport;                  // a one-way report rather than a request
    std::string_view Stub;          // the entity's operation, e.g. "RequestAtlasBuy"
    std::string_view RequestType;   // the message sent
    std::string_view ResponseType;  // the answer; empty for a report
    std::unique_ptr<Orvan::IMessage> (*NewRequest)();
    std::unique_ptr<Orvan::IMessage> (*NewResponse)();  // null for a report
};

class OperationTable {
public:
    static std::span<const OperationInfo> All();
    // The operation of that entity type and route suffix (".AtlasBuy"); null when none.
    static const OperationInfo* Find(std::string_view entity, std::string_view route, bool isReport);
};
"""]
    s = [HEADER_NOTE % "the entity schema", '#include "data/entities/OperationTable.h"\n\n']
    messages = sorted({op.request for c in entities for op in c.operations} |
                      {op.response for c in entities for op in c.operations if op.response})
    for m in messages:
        s.append('#include "%s"\n' % by_name[m].header)
    s.append("\nnamespace {\n\ntemplate <typename T>\nstd::unique_ptr<Orvan::IMessage> Make()\n{\n")
    s.append("    return std::make_unique<T>();\n}\n\nconst OperationInfo operations[] = {\n")
    for c in entities:
        for op in c.operations:
            report = op.kind == "report"
            s.append('    {"%s", "%s", %s, "%s", "%s", "%s", &Make<%s>, %s},\n'
                     % (c.name, op.route, "true" if report else "false", op.stub, op.request,
                        op.response or "", op.request, "nullptr" if report else "&Make<%s>" % op.response))
    s.append("};\n\n}  // namespace\n\n")
    s.append("std::span<const OperationInfo> OperationTable::All()\n{\n    return operations;\n}\n\n")
    s.append("const OperationInfo* OperationTable::Find(std::string_view entity, std::string_view route, bool isReport)\n{\n")
    s.append("    for (const auto& op : operations) {\n")
    s.append("        if (op.Entity == entity && op.Route == route && op.IsReport == isReport) return &op;\n")
    s.append("    }\n    return nullptr;\n}\n")
    return "".join(h), "".join(s)


def emit_class_registry(classes):
    h = [HEADER_NOTE % "the message and entity schemas", """#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "net/IMessage.h"

enum class ProtocolClassKind { Request, Response, Report, Notify, Entity, Record };

// Every generated class by name, with a factory of an empty instance behind the common
// codec interface (a record is wrapped in Orvan::RecordMessage): for tests, fuzzing and
// tools that handle any class.
struct ProtocolClassInfo {
    std::string_view Name;
    ProtocolClassKind Kind;
    std::unique_ptr<Orvan::IMessage> (*Create)();
};

class ClassRegistry {
public:
    static std::span<const ProtocolClassInfo> All();
    static const ProtocolClassInfo* Find(std::string_view name);
};
"""]
    s = [HEADER_NOTE % "the message and entity schemas",
         '#include "data/entities/ClassRegistry.h"\n\n#include "net/RecordMessage.h"\n']
    for c in classes:
        s.append('#include "%s"\n' % c.header)
    s.append("\nnamespace {\n\ntemplate <typename T>\nstd::unique_ptr<Orvan::IMessage> Make()\n{\n")
    s.append("    return std::make_unique<T>();\n}\n\n")
    s.append("template <typename T>\nstd::unique_ptr<Orvan::IMessage> MakeRecord()\n{\n")
    s.append("    return std::make_unique<Orvan::RecordMessage<T>>();\n}\n\n")
    s.append("const ProtocolClassInfo classes[] = {\n")
    kinds = {"request": "Request", "response": "Response", "report": "Report", "notify": "Notify",
             "entity": "Entity", "record": "Record"}
    for c in classes:
        maker = "MakeRecord" if c.kind == "record" else "Make"
        s.append('    {"%s", ProtocolClassKind::%s, &%s<%s>},\n' % (c.name, kinds[c.kind], maker, c.name))
    s.append("};\n\n}  // namespace\n\n")
    s.append("std::span<const ProtocolClassInfo> ClassRegistry::All()\n{\n    return classes;\n}\n\n")
    s.append("const ProtocolClassInfo* ClassRegistry::Find(std::string_view name)\n{\n")
    s.append("    for (const auto& c : classes) {\n        if (c.Name == name) return &c;\n    }\n")
    s.append("    return nullptr;\n}\n")
    return "".join(h), "".join(s)


def emit_samples(classes, by_name):
    """Fills every class with varied values, for the generic round-trip test."""
    h = [HEADER_NOTE % "the message and entity schemas", """#pragma once

#include <cstdint>
#include <string>

#include "net/IMessage.h"

// Hands out field values that walk through every encoded width: small and large
// integers of both signs, floats, and texts short and long enough to need a two-byte
// length.
class SampleSource {
public:
    explicit SampleSource(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    int32_t Int32();
    int64_t Int64();
    float Float32();
    double Float64();
    bool Bool();
    std::string String();
    int32_t Count();  // map entries: 0 to 3

private:
    uint32_t Next();
    uint32_t state_;
};

// Fills every field of `message` (a generated class or a wrapped record) from `source`;
// false when the class is unknown.
bool FillSample(Orvan::IMessage& message, SampleSource& source);
"""]
    s = [HEADER_NOTE % "the message and entity schemas",
         '#include "CodecSamples.h"\n\n#include <string_view>\n\n#include "net/RecordMessage.h"\n']
    for c in classes:
        s.append('#include "%s"\n' % c.header)
    s.append("""
uint32_t SampleSource::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

int32_t SampleSource::Int32()
{
    static const int32_t values[] = {0, 1, -1, 127, -128, 128, -129, 32767, -32768, 32768, -32769, 2147483647, -2147483647 - 1};
    return values[Next() % (sizeof values / sizeof values[0])];
}

int64_t SampleSource::Int64()
{
    static const int64_t values[] = {0, 5, -128, 300, -40000, 2147483647, 2147483648LL, -2147483649LL, 9223372036854775807LL};
    return values[Next() % (sizeof values / sizeof values[0])];
}

float SampleSource::Float32()
{
    static const float values[] = {0.0f, 1.0f, -2.5f, 0.8f, 3.4e38f, -1.0e-30f};
    return values[Next() % (sizeof values / sizeof values[0])];
}

double SampleSource::Float64()
{
    return static_cast<double>(Float32()) * 3.0;
}

bool SampleSource::Bool()
{
    return Next() % 2 == 1;
}

std::string SampleSource::String()
{
    static const size_t lengths[] = {0, 1, 5, 127, 128, 300};
    const size_t length = lengths[Next() % (sizeof lengths / sizeof lengths[0])];
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text.push_back(static_cast<char>('a' + Next() % 26));
    }
    return text;
}

int32_t SampleSource::Count()
{
    return static_cast<int32_t>(Next() % 4);
}

namespace {

""")
    def value_expr(t):
        if t.kind == "scalar":
            return {"int32": "source.Int32()", "int64": "source.Int64()", "float32": "source.Float32()",
                    "float64": "source.Float64()", "bool": "source.Bool()", "string": "source.String()"}[t.name]
        if t.kind == "enum":
            return "static_cast<%s>(source.Int32())" % t.name
        return "MakeSample<%s>(source)" % t.name

    records = [c for c in classes if c.kind in ("record", "entity")]
    for c in records:
        s.append("void Fill(%s& value, SampleSource& source);\n" % c.name)
    s.append("\ntemplate <typename T>\nstd::shared_ptr<T> MakeSample(SampleSource& source)\n{\n")
    s.append("    auto value = std::make_shared<T>();\n    Fill(*value, source);\n    return value;\n}\n\n")
    for c in classes:
        if c.kind == "enum":
            continue
        s.append("void Fill(%s& value, SampleSource& source)\n{\n" % c.name)
        if not c.fields:
            s.append("    (void)value;\n    (void)source;\n")
        for f in c.fields:
            t = f.type
            if t.kind == "map":
                s.append("    value.%s = std::make_shared<Orvan::OrderedMap<%s, %s>>();\n"
                         % (f.name, t.key.cpp(), t.value.cpp()))
                s.append("    for (int32_t i = 0, n = source.Count(); i < n; ++i) {\n")
                s.append("        value.%s->Put(%s, %s);\n    }\n" % (f.name, value_expr(t.key), value_expr(t.value)))
            else:
                s.append("    value.%s = %s;\n" % (f.name, value_expr(t)))
        s.append("}\n\n")
    s.append("}  // namespace\n\nbool FillSample(Orvan::IMessage& message, SampleSource& source)\n{\n")
    s.append("    const std::string_view name = message.TypeName();\n")
    for c in classes:
        if c.kind == "enum":
            continue
        if c.kind == "record":
            target = "static_cast<Orvan::RecordMessage<%s>&>(message).Record()" % c.name
        else:
            target = "dynamic_cast<%s&>(message)" % c.name
        s.append('    if (name == "%s") {\n        Fill(%s, source);\n        return true;\n    }\n' % (c.name, target))
    s.append("    return false;\n}\n")
    return "".join(h), "".join(s)


# ---------------------------------------------------------------------------- driver

def plan(classes, by_name, protocol, part, root):
    """The files of one part, as (relative path, producer)."""
    files = []
    generated = [c for c in classes if c.kind != "enum"]
    if part == "net":
        for c in classes:
            if c.kind == "enum":
                files.append((c.gen_header, lambda c=c: emit_enum(c, root)))
            elif c.is_message or c.name in protocol:
                files.append((c.gen_header, lambda c=c: emit_class_header(c, by_name, root)))
        for schema in unique(c.schema for c in classes if c.is_message):
            group = [c for c in classes if c.is_message and c.schema == schema]
            name = "net/messages/%s_messages.cpp" % os.path.splitext(os.path.basename(schema))[0]
            files.append((name, lambda g=group, sc=schema: emit_group_source(g, by_name, root, sc)))
        group = [c for c in classes if c.name in protocol]
        files.append(("net/messages/protocol_records.cpp",
                      lambda g=group: emit_group_source(g, by_name, root, g[0].schema)))
    elif part == "data":
        entities = [c for c in classes if c.kind == "entity"]
        local = [c for c in classes if c.kind in ("entity", "record") and c.name not in protocol]
        for c in local:
            files.append((c.gen_header, lambda c=c: emit_class_header(c, by_name, root)))
        for schema in unique(c.schema for c in local):
            group = [c for c in local if c.schema == schema]
            name = "data/entities/%s_entities.cpp" % os.path.splitext(os.path.basename(schema))[0]
            files.append((name, lambda g=group, sc=schema: emit_group_source(g, by_name, root, sc)))
        factory = emit_entity_factory(entities)
        files.append(("data/entities/EntityFactory.h", lambda: factory[0]))
        files.append(("data/entities/EntityFactory.cpp", lambda: factory[1]))
        table = emit_operation_table(entities, by_name)
        files.append(("data/entities/OperationTable.h", lambda: table[0]))
        files.append(("data/entities/OperationTable.cpp", lambda: table[1]))
        registry = emit_class_registry(generated)
        files.append(("data/entities/ClassRegistry.h", lambda: registry[0]))
        files.append(("data/entities/ClassRegistry.cpp", lambda: registry[1]))
    elif part == "tests":
        samples = emit_samples(generated, by_name)
        files.append(("tests/codec/CodecSamples.h", lambda: samples[0]))
        files.append(("tests/codec/CodecSamples.cpp", lambda: samples[1]))
    else:
        raise SchemaError("unknown part %s" % part)
    return files


def unique(items):
    seen = []
    for i in items:
        if i not in seen:
            seen.append(i)
    return seen


def check_handwritten(classes, source_root):
    """Hand-written classes must exist; generated ones must not be shadowed by a source file."""
    for c in classes:
        if c.kind == "enum":
            continue
        path = os.path.join(source_root, c.header)
        if c.handwritten and not os.path.exists(path):
            raise SchemaError("%s: %s is hand-written but %s does not exist" % (c.line, c.name, c.header))
        if not c.handwritten and os.path.exists(path):
            raise SchemaError("%s: %s would shadow the generated %s" % (c.line, c.header, c.name))


def write(path, text):
    # Always rewritten, so every output is newer than the schema that made it.
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--part", required=True, choices=["net", "data", "tests"])
    parser.add_argument("--list", action="store_true", help="print the output files and stop")
    parser.add_argument("--out", help="the generated-code root")
    parser.add_argument("--source-root", help="the repository root")
    parser.add_argument("schemas", nargs="+")
    args = parser.parse_args(argv)
    try:
        classes = parse(sorted(args.schemas))
        by_name, protocol = check(classes)
        root = args.source_root or os.getcwd()
        files = plan(classes, by_name, protocol, args.part, root)
        if args.list:
            for path, _ in files:
                print(path)
            return 0
        if not args.out or not args.source_root:
            raise SchemaError("--out and --source-root are required to generate")
        check_handwritten(classes, args.source_root)
        for path, produce in files:
            write(os.path.join(args.out, path), produce())
    except (SchemaError, OSError) as e:
        print("gen_protocol: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
