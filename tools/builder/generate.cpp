#include "generate.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <zlib.h>

#include "zip.h"

namespace builder {
namespace {

constexpr uint16_t ACC_STATIC = 0x0008, ACC_SYNCHRONIZED = 0x0020;

// Numeric fields of the configuration, with the values of a build that names none.
struct NumberField {
  const char* name;
  int64_t value;
  const char* variable;   // environment variable that overrides it, or null
};
const NumberField kNumberFields[] = {
    {"heapSize", 2097152, nullptr},          {"maxHeapSize", 268435456, nullptr},
    {"heapIncrement", 4194304, nullptr},     {"javaStackSize", 16384, nullptr},
    {"nativeStackSize", 131072, nullptr},    {"minNativeStack", 66560, nullptr},
    {"initialThreads", 9, nullptr},          {"maxThreads", 511, nullptr},
    {"jniAttachThreads", 0, nullptr},        {"memoryAnalysisAccuracy", 0, nullptr},
    {"constantGcWork", 0, nullptr},          {"fixedPacingValue", 0, nullptr},
    {"reservedMemoryPercent", 10, nullptr},  {"finalizerPriority", 8, nullptr},
    {"relativeClockMonotonic", 1, nullptr},  {"scopedMemorySize", 0, nullptr},
    {"immortalMemorySize", 0, nullptr},      {"strictRTSJ", 0, nullptr},
    {"analyzeStacks", 0, nullptr},           {"verifyAllClasses", 0, nullptr},
    {"asyncInterruptApplication", 1, nullptr}, {"lazyResolution", 1, nullptr},
    {"lazyStringConstants", 0, nullptr},     {"enableAssertions", 0, nullptr},
    {"enableSystemAssertions", 0, nullptr},  {"checkedJni", 0, nullptr},
};
// Read before the priority map (which depends on them), in the writer's order.
const NumberField kEarlyFields[] = {{"timeSlice", 20000000, nullptr}, {"priorityCeilings", 1, nullptr}};

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string cString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F) {
      char tmp[8];
      std::snprintf(tmp, sizeof tmp, "\\%03o", c);
      out += tmp;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Decodes modified UTF-8 into UTF-16 code units (malformed bytes pass as themselves).
std::vector<uint16_t> utf16(const std::string& s) {
  std::vector<uint16_t> out;
  for (size_t i = 0; i < s.size();) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    if (c < 0x80) {
      out.push_back(c);
      i++;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      out.push_back(static_cast<uint16_t>(((c & 0x1F) << 6) | (s[i + 1] & 0x3F)));
      i += 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
      out.push_back(static_cast<uint16_t>(((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F)));
      i += 3;
    } else {
      out.push_back(c);
      i++;
    }
  }
  return out;
}

std::string mangle(const std::string& s) {
  std::string out;
  for (uint16_t u : utf16(s)) {
    if (u == '/') out += '_';
    else if (u == '_') out += "_1";
    else if (u == ';') out += "_2";
    else if (u == '[') out += "_3";
    else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) out += static_cast<char>(u);
    else {
      char tmp[8];
      std::snprintf(tmp, sizeof tmp, "_0%04x", u);
      out += tmp;
    }
  }
  return out;
}

// The signature characters of a descriptor: result first, then the parameters; '[' as 'L'.
std::vector<char> signatureChars(const std::string& d) {
  std::vector<char> params;
  size_t i = 1;
  auto one = [&]() {
    char c = d[i];
    while (d[i] == '[') i++;
    if (d[i] == 'L') i = d.find(';', i);
    i++;
    return c == '[' ? 'L' : c;
  };
  while (d[i] != ')') params.push_back(one());
  i++;
  char result = d[i] == 'V' ? 'V' : one();
  params.insert(params.begin(), result);
  return params;
}

const char* directType(char c) {
  switch (c) {
    case 'Z': return "uint8_t";
    case 'B': return "int8_t";
    case 'C': return "uint16_t";
    case 'S': return "int16_t";
    case 'I': return "int32_t";
    case 'J': return "int64_t";
    case 'F': return "float";
    case 'D': return "double";
    case 'L': return "ObjectRef";
    default: return "void";
  }
}
const char* jniType(char c) { return c == 'L' ? "void*" : directType(c); }

std::string charList(const std::vector<char>& sig) {
  std::string out;
  for (char c : sig) out += std::string(", '") + c + "'";
  return out;
}

}  // namespace

std::string directNativeName(const std::string& className, const std::string& method) {
  std::string out = "Kvl_";
  for (char c : className) out += c == '/' ? '_' : c;
  out += "_" + method;
  for (char c : out)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$'))
      return "";
  return out;
}

std::string directLongNativeName(const std::string& shortName, const std::string& descriptor) {
  size_t close = descriptor.find(')');
  return shortName + "__" + mangle(descriptor.substr(1, close - 1));
}

std::string jniShortName(const std::string& className, const std::string& method) {
  return "Java_" + mangle(className) + "_" + mangle(method);
}

std::string jniLongName(const std::string& className, const std::string& method, const std::string& descriptor) {
  return directLongNativeName(jniShortName(className, method), descriptor);
}

Description parseDescription(const std::string& text, const std::string& origin) {
  Description d;
  std::map<std::string, int64_t> numbers;
  std::set<std::string> known;
  for (const auto& f : kEarlyFields) known.insert(f.name);
  for (const auto& f : kNumberFields) known.insert(f.name);
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    lineNumber++;
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    auto where = [&] { return origin + ":" + std::to_string(lineNumber) + ": "; };
    size_t eq = t.find('=');
    if (eq == std::string::npos) throw BuildError(where() + "expected key = value");
    std::string key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
    if (key == "mainClass") {
      d.mainClass = value == "none" ? "" : value;
      for (auto& c : d.mainClass)
        if (c == '.') c = '/';
    } else if (key == "optionParser") {
      if (value != "on" && value != "off") throw BuildError(where() + "optionParser must be on or off");
      d.optionParser = value == "on";
    } else if (key == "priorityMap") {
      d.priorityMap = value;
    } else if (key == "defaultPolicy") {
      d.defaultPolicy = value;
    } else if (key == "property") {
      size_t e = value.find('=');
      if (e == std::string::npos || e == 0) throw BuildError(where() + "property must be name=value");
      d.properties.emplace_back(value.substr(0, e), value.substr(e + 1));
    } else if (key == "environmentProperty") {
      size_t e = value.find('=');
      if (e == std::string::npos || e == 0 || e + 1 == value.size())
        throw BuildError(where() + "environmentProperty must be property=VARIABLE");
      d.environmentProperties.push_back(value);
    } else if (key == "resource") {
      size_t e = value.rfind('=');
      if (e == std::string::npos || e == 0 || e + 1 == value.size())
        throw BuildError(where() + "resource must be name=file");
      std::filesystem::path file = value.substr(e + 1);
      if (file.is_relative()) file = std::filesystem::path(origin).parent_path() / file;
      d.resourceFiles.emplace_back(value.substr(0, e), file.string());
    } else if (known.count(key)) {
      char* end = nullptr;
      errno = 0;
      long long v = std::strtoll(value.c_str(), &end, 0);
      if (value.empty() || *end != 0 || errno != 0) throw BuildError(where() + "value of " + key + " is not a number");
      bool wide = key == "heapSize" || key == "maxHeapSize" || key == "heapIncrement" || key == "scopedMemorySize" ||
                  key == "immortalMemorySize";
      if (!wide && (v < INT32_MIN || v > INT32_MAX))
        throw BuildError(where() + "value of " + key + " does not fit in 32 bits");
      numbers[key] = v;
    } else {
      throw BuildError(where() + "unknown key " + key);
    }
  }
  for (const auto& f : kEarlyFields) d.numbers.emplace_back(f.name, numbers.count(f.name) ? numbers[f.name] : f.value);
  for (const auto& f : kNumberFields) d.numbers.emplace_back(f.name, numbers.count(f.name) ? numbers[f.name] : f.value);
  return d;
}

void addResourceFiles(Inputs& inputs, const Description& description) {
  for (const auto& [name, file] : description.resourceFiles) {
    for (const auto& r : inputs.resources)
      if (r.name == name) throw BuildError(file + ": resource " + name + " is also in " + r.origin);
    Resource r{name, {}, file};
    std::string error;
    if (!readFileBytes(file, r.data, error)) throw BuildError(error);
    inputs.resources.push_back(std::move(r));
  }
  std::stable_sort(inputs.resources.begin(), inputs.resources.end(), [](const Resource& a, const Resource& b) {
    return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
  });
}

Outputs generate(const Inputs& inputs, const Image& image, const Description& description,
                 const std::string& outputDirectory) {
  Outputs o;
  o.image = image.bytes;
  std::vector<uint32_t> resourceOffsets;
  for (const auto& r : inputs.resources) {
    while (o.resources.size() % 8 != 0) o.resources.push_back(0);
    resourceOffsets.push_back(static_cast<uint32_t>(o.resources.size()));
    o.resources.insert(o.resources.end(), r.data.begin(), r.data.end());
    if (o.resources.size() > 0xFFFFFFFFull) throw BuildError("built-in resources exceed 4 GiB");
  }
  // The class files follow, each deflated on its own so that one is inflated only when it is
  // read: four words per class number (offset, deflated size, size, CRC-32).
  std::vector<uint32_t> classFiles;
  size_t classFileBytes = 0;
  for (const auto& k : inputs.classes) {
    const Bytes deflated = deflateRaw(k.bytes.data(), k.bytes.size());
    classFiles.push_back(static_cast<uint32_t>(o.resources.size()));
    classFiles.push_back(static_cast<uint32_t>(deflated.size()));
    classFiles.push_back(static_cast<uint32_t>(k.bytes.size()));
    classFiles.push_back(static_cast<uint32_t>(crc32(0L, k.bytes.data(), uInt(k.bytes.size()))));
    o.resources.insert(o.resources.end(), deflated.begin(), deflated.end());
    classFileBytes += deflated.size();
    if (o.resources.size() > 0xFFFFFFFFull) throw BuildError("built-in resources exceed 4 GiB");
  }
  if (o.resources.empty()) o.resources.push_back(0);   // the symbol needs a byte to point at

  std::map<std::string, int32_t> numbers;
  for (size_t i = 0; i < image.classes.size(); i++) numbers[image.classes[i].name] = static_cast<int32_t>(i);
  if (!description.mainClass.empty()) {
    if (!numbers.count(description.mainClass))
      throw BuildError("main class " + description.mainClass + " is not in the class path");
    const ClassFile& main = inputs.classes[numbers[description.mainClass]].file;
    bool hasMain = false;
    for (const auto& m : main.methods)
      hasMain |= main.utf8(m.nameIndex) == "main" && main.utf8(m.descriptorIndex) == "([Ljava/lang/String;)V" &&
                 (m.access & (ACC_STATIC | 0x0001)) == (ACC_STATIC | 0x0001);
    if (!hasMain)
      throw BuildError("main class " + description.mainClass + " (" + main.origin +
                       ") has no method public static void main(String[])");
  }
  const std::string kUnsupported = "java/lang/UnsupportedOperationException";
  bool needStubClass = false;
  for (const auto& n : image.natives) needStubClass |= n.boot;
  if (needStubClass && (!numbers.count(kUnsupported) || !inputs.classes[numbers[kUnsupported]].boot))
    throw BuildError(kUnsupported + " is not on the boot class path (the stubs of native methods throw it)");

  std::string dir = std::filesystem::absolute(outputDirectory).string();
  for (char c : dir)
    if (c == '"' || c == '\n' || c == '\\') throw BuildError("output directory name " + dir + " cannot be used with .incbin");

  // ---- assembler: the blobs --------------------------------------------------------------------
  std::ostringstream s;
  s << "# Generated by the builder: the class image and the built-in resources.\n";
  for (const auto& [symbol, file] : {std::pair{"kelvraGen_image", kOutputImage}, std::pair{"kelvraGen_resources", kOutputResources}}) {
    s << "  .section .rodata." << symbol << ",\"a\",@progbits\n"
      << "  .balign 8\n  .globl " << symbol << "\n  .hidden " << symbol << "\n  .type " << symbol << ", @object\n"
      << symbol << ":\n  .incbin \"" << dir << "/" << file << "\"\n  .size " << symbol << ", . - " << symbol << "\n";
  }
  s << "  .section .note.GNU-stack,\"\",@progbits\n";
  o.assembly = s.str();

  // ---- C++ --------------------------------------------------------------------------------------
  std::ostringstream c;
  c << "// Generated by the builder: class and resource tables, native binding table, native entries\n"
       "// and the configuration writer of one application. Do not edit.\n"
       "#include <climits>\n#include <cstdint>\n\n"
       "#include \"kelvra_config.h\"\n#include \"kelvra_image.h\"\n#include \"kelvra_nativeentry.h\"\n"
       "#include \"kelvra_parseargs.h\"\n#include \"kelvra_print.h\"\n#include \"kelvra_scheduler.h\"\n\n";
  c << "const void* init_JNI() __attribute__((weak));\nconst void* init_checkedJNI() __attribute__((weak));\n";
  if (description.optionParser)
    c << "int32_t kelvraParseArgs_parseCommandLineArguments(const char* programName, ApplicationConfig* config,\n"
         "                                                  ParsedArguments* parsed);\n";
  c << "extern \"C\" const uint8_t kelvraGen_image[];\nextern \"C\" const uint8_t kelvraGen_resources[];\n\n";

  // Native symbols, declared weak: the linker decides whether an implementation exists.
  struct Native {
    const NativeMethod* m;
    std::vector<char> sig;
    std::string direct, directLong, jni, jniLong;
  };
  std::vector<Native> natives;
  std::map<std::pair<int32_t, std::string>, int> overloads;
  for (const auto& n : image.natives) overloads[{n.classNumber, n.name}]++;
  for (const auto& n : image.natives) {
    Native x{&n, signatureChars(n.descriptor), n.boot ? directNativeName(n.className, n.name) : "", "", "", ""};
    bool overloaded = overloads[{n.classNumber, n.name}] > 1;
    if (!overloaded) x.jni = jniShortName(n.className, n.name);
    // An overloaded direct native may also be implemented under its name with the argument
    // descriptor appended as in a JNI long name; that symbol is tried first.
    if (overloaded && !x.direct.empty()) x.directLong = directLongNativeName(x.direct, n.descriptor);
    x.jniLong = jniLongName(n.className, n.name, n.descriptor);
    natives.push_back(std::move(x));
  }
  std::set<std::string> declared;
  for (const auto& n : natives) {
    bool isStatic = (n.m->access & ACC_STATIC) != 0;
    c << "// " << n.m->className << "." << n.m->name << n.m->descriptor << "\n";
    for (const auto& name : {n.directLong, n.direct}) {
      if (name.empty() || !declared.insert(name).second) continue;
      c << "extern \"C\" __attribute__((weak)) " << directType(n.sig[0]) << " " << name << "(ThreadContext*";
      if (!isStatic) c << ", ObjectRef";
      for (size_t i = 1; i < n.sig.size(); i++) c << ", " << directType(n.sig[i]);
      c << ");\n";
    }
    for (const auto& name : {n.jni, n.jniLong}) {
      if (name.empty() || !declared.insert(name).second) continue;
      c << "extern \"C\" __attribute__((weak)) " << jniType(n.sig[0]) << " " << name << "(void*, void*";
      for (size_t i = 1; i < n.sig.size(); i++) c << ", " << jniType(n.sig[i]);
      c << ");\n";
    }
  }

  c << "\nnamespace {\n\n";
  c << "const char* const kClassNames[] = {\n";
  for (const auto& k : image.classes) c << "    " << cString(k.name) << ",\n";
  c << "    nullptr};\n";
  c << "const uint8_t* const kClassImages[] = {\n";
  for (const auto& k : image.classes) c << "    kelvraGen_image + " << k.offset << ",\n";
  c << "    nullptr};\n";
  c << "const char* const kResourceNames[] = {\n";
  for (const auto& r : inputs.resources) c << "    " << cString(r.name) << ",\n";
  c << "    nullptr};\n";
  c << "const uint8_t* const kResourceData[] = {\n";
  for (uint32_t off : resourceOffsets) c << "    kelvraGen_resources + " << off << ",\n";
  c << "    nullptr};\n";
  c << "const uint32_t kResourceSizes[] = {\n";
  for (const auto& r : inputs.resources) c << "    " << r.data.size() << "u,\n";
  c << "    0};\n";
  c << "const uint32_t kClassFiles[] = {\n";
  for (size_t i = 0; i < classFiles.size(); i += 4)
    c << "    " << classFiles[i] << "u, " << classFiles[i + 1] << "u, " << classFiles[i + 2] << "u, "
      << classFiles[i + 3] << "u,\n";
  c << "    0};\n\n";

  // Stubs' exception class, loaded by the preload table.
  c << "ObjectRef gUnsupportedOperationClass = 0;\n";
  if (needStubClass)
    c << "const PreloadEntry kPreload[] = {{&gUnsupportedOperationClass, " << cString(kUnsupported) << ", 1, 0}};\n";
  c << "\n";
  for (size_t i = 0; i < natives.size(); i++)
    c << "constexpr char kSymbol" << i << "[] = "
      << cString(natives[i].direct.empty() ? (natives[i].jni.empty() ? natives[i].jniLong : natives[i].jni) : natives[i].direct)
      << ";\n";

  // Binding table: one row per class, its records by method index.
  c << "\nNativeBindingRecord gRecords[] = {\n";
  for (const auto& n : natives)
    c << "    {NATIVE_BINDING_KIND_METHOD, 0, nullptr, nullptr, nullptr, " << n.m->methodIndex
      << ", 0, nullptr, nullptr, nullptr},\n";
  c << "    {}};\n";
  c << "const NativeBindingRow kRows[] = {\n";
  size_t rowCount = 0;
  for (size_t i = 0; i < natives.size();) {
    size_t j = i;
    while (j < natives.size() && natives[j].m->classNumber == natives[i].m->classNumber) j++;
    c << "    {nullptr, nullptr, " << natives[i].m->classNumber << ", 0, &gRecords[" << i << "], " << (j - i) << ", "
      << (natives[i].m->boot ? "NATIVE_BINDING_BOOT_LOADER" : "0") << "},\n";
    rowCount++;
    i = j;
  }
  c << "    {}};\n\n";

  c << "// Chooses each native's entries: a direct native when its Kvl_ function is linked, else the\n"
       "// JNI-style function, else (boot classes) the stub that throws; application natives without\n"
       "// a linked implementation stay unbound and are bound by JNI symbol at their first call.\n";
  c << "void fillNativeEntries() {\n";
  for (size_t i = 0; i < natives.size(); i++) {
    const Native& n = natives[i];
    bool isStatic = (n.m->access & ACC_STATIC) != 0;
    bool sync = (n.m->access & ACC_SYNCHRONIZED) != 0;
    std::string st = isStatic ? "true" : "false";
    std::string chars = charList(n.sig);
    std::string r = "gRecords[" + std::to_string(i) + "]";
    std::string prefix = "  ";
    for (const auto& name : {n.directLong, n.direct}) {
      if (name.empty()) continue;
      c << prefix << "if (&" << name << " != nullptr) {\n"
        << "    " << r << ".stackEntry = &kelvra_native::directStackAdapter<" << st << chars << ">;\n"
        << "    " << r << ".registerEntry = reinterpret_cast<const void*>(&" << name << ");\n  }";
      prefix = " else ";
    }
    for (const auto& name : {n.jni, n.jniLong}) {
      if (name.empty()) continue;
      c << prefix << "if (&" << name << " != nullptr) {\n"
        << "    " << r << ".stackEntry = &kelvra_native::jniStackEntry<&" << name << ", " << st << chars << ">;\n";
      if (!sync)
        c << "    " << r << ".registerEntry = reinterpret_cast<const void*>(&kelvra_native::JniRegisterEntry<&" << name
          << ", " << st << chars << ">::entry);\n";
      c << "  }";
      prefix = " else ";
    }
    if (n.m->boot)
      c << prefix << "{\n    " << r << ".stackEntry = &kelvra_native::unimplementedStackEntry<kSymbol" << i
        << ", &gUnsupportedOperationClass>;\n  }";
    c << "\n";
  }
  c << "}\n\n";

  c << "constexpr IdleWaitRow kIdleWaitTable[] = {{3, 5, 0}, {41, 1, 0}, {INT32_MAX, 0, 100000}};\n";
  c << "const char* const kPropertyKeys[] = {";
  for (const auto& p : description.properties) c << cString(p.first) << ", ";
  c << "nullptr};\nconst char* const kPropertyValues[] = {";
  for (const auto& p : description.properties) c << cString(p.second) << ", ";
  c << "nullptr};\nconst char* const kEnvironmentProperties[] = {";
  for (const auto& p : description.environmentProperties) c << cString(p) << ", ";
  c << "nullptr};\n\n}  // namespace\n\n";

  // ---- the configuration writer -----------------------------------------------------------------
  auto number = [&](const std::string& name) {
    for (const auto& [k, v] : description.numbers)
      if (k == name) return v;
    throw BuildError("internal: no value for " + name);
  };
  c << "void kelvraConfig_init(ApplicationConfig* config) {\n";
  c << "  // Class and resource tables.\n";
  c << "  config->classCount = " << image.classes.size() << ";\n";
  c << "  config->classNames = kClassNames;\n  config->classImages = kClassImages;\n";
  int32_t imageMaxStack = 0;
  for (const auto& k : inputs.classes)
    for (const auto& m : k.file.methods)
      if (m.code) imageMaxStack = std::max<int32_t>(imageMaxStack, m.code->maxStack);
  c << "  config->imageMaxStack = " << imageMaxStack << ";\n";
  c << "  config->resourceCount = " << inputs.resources.size() << ";\n";
  c << "  config->resourceNames = kResourceNames;\n  config->resourceData = kResourceData;\n"
       "  config->resourceSizes = kResourceSizes;\n";
  c << "  config->classFileData = kelvraGen_resources;\n  config->classFileTable = kClassFiles;\n";
  c << "  // Binding and builder tables.\n  fillNativeEntries();\n";
  c << "  config->nativeBindings = kRows;\n  config->nativeBindingCount = " << rowCount << ";\n";
  if (needStubClass) c << "  config->preloadClasses = kPreload;\n  config->preloadCount = 1;\n";
  c << "  // Default policy and time slice, read by the priority-map parser.\n";
  c << "  config->defaultPolicy = " << cString(description.defaultPolicy) << ";\n";
  c << "  config->timeSlice = " << number("timeSlice") << ";\n";
  c << "  kelvraParseArgs_getPriMap(config, " << cString(description.priorityMap) << ");\n";
  c << "  // Idle-wait table and flags.\n  config->idleWaitTable = kIdleWaitTable;\n";
  c << "  config->priorityCeilings = " << number("priorityCeilings") << ";\n  config->rawMemoryRanges = 0;\n";
  c << "  // Main class.\n  config->mainClass = "
    << (description.mainClass.empty() ? std::string("nullptr") : cString(description.mainClass)) << ";\n";
  c << "  // Sizes and counts.\n";
  for (const auto& f : kNumberFields) c << "  config->" << f.name << " = " << number(f.name) << ";\n";
  c << "  config->verifyLoadedClasses = kelvraParseArgs_getEnvBoolean(\"QRM_VERIFY_CLASSES\", 1);\n"
       "  config->verifyLoadedClassesVariable = \"QRM_VERIFY_CLASSES\";\n";
  c << "  // Signature tables: no call-from-compiled adapters.\n"
       "  config->signatureCodes = nullptr;\n  config->signatureStubs = nullptr;\n  config->signatureCount = 0;\n";
  c << "  // JNI tables and hooks.\n"
       "  config->jniFunctions = init_JNI != nullptr ? init_JNI() : nullptr;\n"
       "  config->checkedJniFunctions = init_checkedJNI != nullptr ? init_checkedJNI() : nullptr;\n";
  c << "  config->parseArguments = " << (description.optionParser ? "kelvraParseArgs_parseCommandLineArguments" : "nullptr")
    << ";\n  config->classLookupHook = nullptr;\n";
  c << "  // Properties.\n  config->propertyKeys = kPropertyKeys;\n  config->propertyValues = kPropertyValues;\n"
    << "  config->propertyCount = " << description.properties.size() << ";\n"
    << "  config->environmentProperties = kEnvironmentProperties;\n"
    << "  config->environmentPropertyCount = " << description.environmentProperties.size() << ";\n";
  c << "  // Compatibility block.\n  kelvraConfig_writeCompatBlock(config);\n}\n\n";
  c << "// This system has no compiled Java code; the graphics module's hooks are the runtime's.\n"
       "void kelvra_getInitFunctions(KelvraInitFunctions* pair) {\n"
       "  pair->init = kelvraGraphics_init;\n  pair->done = kelvraGraphics_done;\n}\n"
       "int32_t kelvra_initCode(ThreadContext*, ObjectRef) { return 1; }\n"
       "void kelvra_doneCode() {}\n";
  o.cpp = c.str();

  size_t resourceBytes = 0;
  for (const auto& r : inputs.resources) resourceBytes += r.data.size();
  o.summary = "kelvrabuilder: " + std::to_string(image.classes.size()) + " classes, class image " +
              std::to_string(image.bytes.size()) + " bytes, " + std::to_string(inputs.resources.size()) +
              " resources (" + std::to_string(resourceBytes) + " bytes), class files deflated to " +
              std::to_string(classFileBytes) + " bytes, " + std::to_string(image.natives.size()) +
              " native methods in " + std::to_string(rowCount) + " binding rows";
  return o;
}

void writeOutputs(const Outputs& outputs, const std::string& outputDirectory) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(outputDirectory, ec);
  if (ec) throw BuildError(outputDirectory + ": cannot create output directory: " + ec.message());
  struct File {
    const char* name;
    const void* data;
    size_t size;
  };
  const File files[] = {
      {kOutputImage, outputs.image.data(), outputs.image.size()},
      {kOutputResources, outputs.resources.data(), outputs.resources.size()},
      {kOutputAssembly, outputs.assembly.data(), outputs.assembly.size()},
      {kOutputCpp, outputs.cpp.data(), outputs.cpp.size()},
  };
  std::string suffix = ".tmp" + std::to_string(getpid());
  std::vector<std::string> written;
  auto cleanup = [&] {
    for (const auto& t : written) fs::remove(t, ec);
  };
  for (const auto& f : files) {
    std::string target = outputDirectory + "/" + f.name + suffix;
    FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
      cleanup();
      throw BuildError(target + ": cannot create: " + std::strerror(errno));
    }
    written.push_back(target);
    bool ok = std::fwrite(f.data, 1, f.size, out) == f.size;
    ok = (std::fclose(out) == 0) && ok;
    if (!ok) {
      cleanup();
      throw BuildError(target + ": write failed");
    }
  }
  for (const auto& f : files) {
    std::string target = outputDirectory + "/" + f.name;
    if (std::rename((target + suffix).c_str(), target.c_str()) != 0) {
      cleanup();
      throw BuildError(target + ": cannot rename into place: " + std::strerror(errno));
    }
  }
}

}  // namespace builder
