package com.vantri.kelvra.xml;

import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import org.xml.sax.ContentHandler;
import org.xml.sax.DTDHandler;
import org.xml.sax.EntityResolver;
import org.xml.sax.ErrorHandler;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.SAXNotRecognizedException;
import org.xml.sax.SAXNotSupportedException;
import org.xml.sax.SAXParseException;
import org.xml.sax.XMLReader;
import org.xml.sax.ext.DeclHandler;
import org.xml.sax.ext.EntityResolver2;
import org.xml.sax.ext.LexicalHandler;
import org.xml.sax.ext.Locator2;

/**
 * The library's XML reader: a non-validating, namespace-aware parser of XML 1.0 that reports a
 * document through the SAX callbacks.
 *
 * The internal DTD subset is read: general internal entities are expanded, attribute defaults are
 * added, and attributes declared ID are reported with type "ID". External entities and the external
 * DTD subset are never fetched by the reader itself: they are read only when the entity resolver
 * supplies their input, and an external entity it does not supply is reported as skipped. The number
 * of entity expansions in one document is limited, so that nested entities cannot blow a small
 * document up to an unbounded size.
 */
public final class XmlReaderImpl implements XMLReader, Locator2 {
    private static final String FEATURES = "http://xml.org/sax/features/";
    private static final String LEXICAL = "http://xml.org/sax/properties/lexical-handler";
    private static final String DECLARATIONS = "http://xml.org/sax/properties/declaration-handler";
    private static final String XMLNS_URI = "http://www.w3.org/2000/xmlns/";
    private static final String XML_URI = "http://www.w3.org/XML/1998/namespace";
    private static final int EXPANSION_LIMIT = 64000;
    private static final String STRUCTURE = "XML document structures must start and end within the same entity.";

    private boolean namespaces = true;
    private boolean namespacePrefixes;
    private boolean externalGeneral = true;
    private boolean externalParameter = true;

    private ContentHandler content;
    private DTDHandler dtd;
    private EntityResolver resolver;
    private ErrorHandler errors;
    private LexicalHandler lexical;
    private DeclHandler declarations;

    // The text being read: the document, or the replacement text of an entity inside it.
    private char[] buf;
    private int pos;
    private int end;
    private char[] documentText;
    private int entityDepth;
    private final ArrayList<String> entityPath = new ArrayList<String>();
    private int expansions;

    private String systemId;
    private String publicId;
    private String version;
    private String encoding;
    private int lineCachePos;
    private int lineCacheLine;
    private int lineCacheStart;

    // DTD
    private final HashMap<String, String> generalEntities = new HashMap<String, String>();
    private final HashMap<String, String[]> externalEntities = new HashMap<String, String[]>();
    private final HashMap<String, String> parameterEntities = new HashMap<String, String>();
    private final HashMap<String, ArrayList<String[]>> attributeDecls = new HashMap<String, ArrayList<String[]>>();
    private final HashSet<String> elementOnly = new HashSet<String>();
    private String doctypeName;
    private String internalSubset;

    // Elements and namespaces in scope
    private final ArrayList<String> openElements = new ArrayList<String>();
    private final ArrayList<String> bindings = new ArrayList<String>();   // prefix, uri pairs
    private final ArrayList<Integer> bindingMarks = new ArrayList<Integer>();
    private final Attrs attrs = new Attrs();

    public XmlReaderImpl() {
    }

    // ---- Configuration ----

    public boolean getFeature(String name) throws SAXNotRecognizedException, SAXNotSupportedException {
        if (name.equals(FEATURES + "namespaces")) {
            return namespaces;
        }
        if (name.equals(FEATURES + "namespace-prefixes")) {
            return namespacePrefixes;
        }
        if (name.equals(FEATURES + "external-general-entities")) {
            return externalGeneral;
        }
        if (name.equals(FEATURES + "external-parameter-entities")) {
            return externalParameter;
        }
        if (name.equals(FEATURES + "validation") || name.equals(FEATURES + "xmlns-uris")
                || name.equals(FEATURES + "string-interning")) {
            return false;
        }
        if (name.equals(FEATURES + "use-attributes2") || name.equals(FEATURES + "use-locator2")
                || name.equals(FEATURES + "lexical-handler/parameter-entities")
                || name.equals(FEATURES + "use-entity-resolver2")) {
            return true;
        }
        if (name.equals("http://javax.xml.XMLConstants/feature/secure-processing")) {
            return true;
        }
        throw new SAXNotRecognizedException("Feature '" + name + "' is not recognized.");
    }

    public void setFeature(String name, boolean value) throws SAXNotRecognizedException, SAXNotSupportedException {
        if (name.equals(FEATURES + "namespaces")) {
            namespaces = value;
        } else if (name.equals(FEATURES + "namespace-prefixes")) {
            namespacePrefixes = value;
        } else if (name.equals(FEATURES + "external-general-entities")) {
            externalGeneral = value;
        } else if (name.equals(FEATURES + "external-parameter-entities")) {
            externalParameter = value;
        } else if (name.equals(FEATURES + "validation") || name.equals(FEATURES + "xmlns-uris")
                || name.equals(FEATURES + "string-interning")) {
            if (value) {
                throw new SAXNotSupportedException("Feature '" + name + "' is not supported.");
            }
        } else if (name.equals("http://javax.xml.XMLConstants/feature/secure-processing")) {
            if (!value) {
                throw new SAXNotSupportedException("Feature '" + name + "' is not supported.");
            }
        } else {
            getFeature(name);   // known read-only features are accepted as they are
        }
    }

    public Object getProperty(String name) throws SAXNotRecognizedException, SAXNotSupportedException {
        if (name.equals(LEXICAL)) {
            return lexical;
        }
        if (name.equals(DECLARATIONS)) {
            return declarations;
        }
        throw new SAXNotRecognizedException("Property '" + name + "' is not recognized.");
    }

    public void setProperty(String name, Object value) throws SAXNotRecognizedException, SAXNotSupportedException {
        if (name.equals(LEXICAL)) {
            if (value != null && !(value instanceof LexicalHandler)) {
                throw new SAXNotSupportedException("Property '" + name + "' must be a LexicalHandler.");
            }
            lexical = (LexicalHandler) value;
        } else if (name.equals(DECLARATIONS)) {
            if (value != null && !(value instanceof DeclHandler)) {
                throw new SAXNotSupportedException("Property '" + name + "' must be a DeclHandler.");
            }
            declarations = (DeclHandler) value;
        } else {
            throw new SAXNotRecognizedException("Property '" + name + "' is not recognized.");
        }
    }

    public void setEntityResolver(EntityResolver resolver) { this.resolver = resolver; }
    public EntityResolver getEntityResolver() { return resolver; }
    public void setDTDHandler(DTDHandler handler) { this.dtd = handler; }
    public DTDHandler getDTDHandler() { return dtd; }
    public void setContentHandler(ContentHandler handler) { this.content = handler; }
    public ContentHandler getContentHandler() { return content; }
    public void setErrorHandler(ErrorHandler handler) { this.errors = handler; }
    public ErrorHandler getErrorHandler() { return errors; }

    /** The internal DTD subset of the document being read, as written, or null. */
    public String getInternalSubset() {
        return internalSubset;
    }

    /** The position reached in the document's own text, or -1 inside an entity's text. */
    int documentOffset() {
        return entityDepth > 0 ? -1 : pos;
    }

    /** The document's text as read. */
    char[] documentText() {
        return documentText;
    }

    // ---- Locator ----

    public String getPublicId() { return publicId; }
    public String getSystemId() { return systemId; }
    public String getXMLVersion() { return version; }
    public String getEncoding() { return encoding; }

    public int getLineNumber() {
        if (entityDepth > 0) {
            return entityPosition()[0];
        }
        locate();
        return lineCacheLine;
    }

    public int getColumnNumber() {
        if (entityDepth > 0) {
            return entityPosition()[1];
        }
        int at = locate();
        return at - lineCacheStart + 1;
    }

    /** The line and column of the current position within the text of the entity being read. */
    private int[] entityPosition() {
        int line = 1;
        int lineStart = 0;
        for (int i = 0; i < pos && i < end; i++) {
            if (buf[i] == '\n') {
                line++;
                lineStart = i + 1;
            }
        }
        return new int[] {line, pos - lineStart + 1};
    }

    /** Brings the line cache up to the current position in the document and answers that position. */
    private int locate() {
        int at = pos;
        if (documentText == null) {
            return at;
        }
        if (at < lineCachePos) {
            lineCachePos = 0;
            lineCacheLine = 1;
            lineCacheStart = 0;
        }
        for (int i = lineCachePos; i < at && i < documentText.length; i++) {
            if (documentText[i] == '\n') {
                lineCacheLine++;
                lineCacheStart = i + 1;
            }
        }
        lineCachePos = at;
        return at;
    }

    // ---- Parsing ----

    public void parse(String systemId) throws IOException, SAXException {
        parse(new InputSource(systemId));
    }

    public void parse(InputSource input) throws IOException, SAXException {
        reset(input);
        XmlInput in;
        try {
            in = XmlInput.read(input);
        } catch (XmlInput.BadEncoding e) {
            documentText = new char[0];
            buf = documentText;
            fatal(e.getMessage());
            return;
        }
        documentText = in.text;
        buf = in.text;
        end = in.length;
        encoding = in.encoding;
        if (end > 0 && buf[0] == '\uFEFF') {
            pos = 1;
        }
        if (content != null) {
            content.setDocumentLocator(this);
            content.startDocument();
        }
        document();
        if (content != null) {
            content.endDocument();
        }
    }

    private void reset(InputSource input) {
        systemId = input.getSystemId();
        publicId = input.getPublicId();
        version = null;
        encoding = null;
        pos = 0;
        end = 0;
        entityDepth = 0;
        entityPath.clear();
        expansions = 0;
        lineCachePos = 0;
        lineCacheLine = 1;
        lineCacheStart = 0;
        generalEntities.clear();
        externalEntities.clear();
        parameterEntities.clear();
        attributeDecls.clear();
        elementOnly.clear();
        doctypeName = null;
        internalSubset = null;
        standalone = false;
        declaredEncoding = null;
        openElements.clear();
        bindings.clear();
        bindingMarks.clear();
    }

    private void fatal(String message) throws SAXException {
        SAXParseException e = new SAXParseException(message, publicId, systemId, getLineNumber(), getColumnNumber());
        if (errors != null) {
            errors.fatalError(e);
        }
        throw e;
    }

    private boolean at(String s) {
        int n = s.length();
        if (pos + n > end) {
            return false;
        }
        for (int i = 0; i < n; i++) {
            if (buf[pos + i] != s.charAt(i)) {
                return false;
            }
        }
        return true;
    }

    private boolean skipSpace() {
        int start = pos;
        while (pos < end && XmlInput.isSpace(buf[pos])) {
            pos++;
        }
        return pos > start;
    }

    static boolean isNameStart(char c) {
        return c == ':' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000 && c != 0x37E)
                || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF)
                || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD)
                || Character.isHighSurrogate(c) || Character.isLowSurrogate(c);
    }

    static boolean isNameChar(char c) {
        return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
                || (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
    }

    static boolean isXmlChar(int c) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
                || (c >= 0x10000 && c <= 0x10FFFF);
    }

    /** Reads a name at the current position, or answers null when none starts there. */
    private String name() {
        if (pos >= end || !isNameStart(buf[pos])) {
            return null;
        }
        int start = pos++;
        while (pos < end && isNameChar(buf[pos])) {
            pos++;
        }
        return new String(buf, start, pos - start);
    }

    private void document() throws SAXException, IOException {
        if (at("<?xml") && pos + 5 < end && XmlInput.isSpace(buf[pos + 5])) {
            xmlDeclaration();
        }
        misc(true);
        startTag();
        if (!openElements.isEmpty()) {
            content(0);
        }
        misc(false);
    }

    /**
     * Reads the comments, processing instructions and white space before the root element (with the
     * document type) up to the root's start tag, or those after it up to the end.
     */
    private void misc(boolean prolog) throws SAXException, IOException {
        boolean seenDoctype = false;
        while (true) {
            skipSpace();
            if (pos >= end) {
                if (prolog) {
                    fatal("Premature end of file.");
                }
                return;
            }
            if (at("<!--")) {
                comment();
            } else if (at("<?")) {
                processingInstruction();
            } else if (prolog && at("<!DOCTYPE")) {
                if (seenDoctype) {
                    fatal("Already seen doctype.");
                }
                seenDoctype = true;
                doctype();
            } else if (prolog && buf[pos] == '<' && pos + 1 < end && isNameStart(buf[pos + 1])) {
                return;
            } else if (at("<!")) {
                pos += 2;
                fatal("Comment must start with \"<!--\".");
            } else if (buf[pos] == '<') {
                pos++;
                fatal("The markup in the document " + (prolog ? "preceding" : "following")
                        + " the root element must be well-formed.");
            } else {
                fatal(prolog ? "Content is not allowed in prolog." : "Content is not allowed in trailing section.");
            }
        }
    }

    private void xmlDeclaration() throws SAXException {
        pos += 5;
        String[] names = {"version", "encoding", "standalone"};
        String[] values = new String[3];
        int next = 0;
        while (true) {
            boolean space = skipSpace();
            if (at("?>")) {
                pos += 2;
                break;
            }
            if (pos >= end) {
                fatal(STRUCTURE);
            }
            String n = name();
            if (n == null || !space) {
                fatal("The XML declaration must end with \"?>\".");
            }
            int which = -1;
            for (int i = next; i < 3; i++) {
                if (names[i].equals(n)) {
                    which = i;
                }
            }
            if (which < 0) {
                if (next == 0 && !n.equals("version")) {
                    fatal("The version is required in the XML declaration.");
                }
                fatal("The XML declaration must end with \"?>\".");
            }
            if (which > 0 && values[0] == null) {
                fatal("The version is required in the XML declaration.");
            }
            skipSpace();
            if (pos >= end || buf[pos] != '=') {
                fatal("The ' = ' character must follow \"" + n + "\" in the XML declaration.");
            }
            pos++;
            skipSpace();
            if (pos >= end || (buf[pos] != '"' && buf[pos] != '\'')) {
                fatal("The value following \"" + n + "\" in the XML declaration must be a quoted string.");
            }
            char quote = buf[pos++];
            int start = pos;
            while (pos < end && buf[pos] != quote) {
                pos++;
            }
            if (pos >= end) {
                fatal(STRUCTURE);
            }
            values[which] = new String(buf, start, pos - start);
            pos++;
            next = which + 1;
            if (which == 0 && !values[0].equals("1.0") && !values[0].equals("1.1")) {
                fatal("XML version \"" + values[0] + "\" is not supported, only XML 1.0 is supported.");
            }
        }
        if (values[0] == null) {
            fatal("The version is required in the XML declaration.");
        }
        if (values[2] != null && !values[2].equals("yes") && !values[2].equals("no")) {
            fatal("The standalone document declaration value must be \"yes\" or \"no\", not \"" + values[2] + "\".");
        }
        version = values[0];
        standalone = "yes".equals(values[2]);
        declaredEncoding = values[1];
    }

    private boolean standalone;
    private String declaredEncoding;

    /** Whether the document's XML declaration said standalone="yes". */
    public boolean isStandalone() {
        return standalone;
    }

    /** The encoding the XML declaration named, or null. */
    public String getDeclaredEncoding() {
        return declaredEncoding;
    }

    private void comment() throws SAXException {
        pos += 4;
        int start = pos;
        while (true) {
            if (pos + 1 >= end) {
                pos = end;
                fatal(STRUCTURE);
            }
            if (buf[pos] == '-' && buf[pos + 1] == '-') {
                if (pos + 2 < end && buf[pos + 2] == '>') {
                    break;
                }
                pos += 2;
                fatal("The string \"--\" is not permitted within comments.");
            }
            checkChar("comment");
            pos++;
        }
        int stop = pos;
        pos += 3;
        if (lexical != null) {
            lexical.comment(buf, start, stop - start);
        }
    }

    private void checkChar(String where) throws SAXException {
        char c = buf[pos];
        if (c < 0x20 && c != '\n' && c != '\t' || c == 0xFFFE || c == 0xFFFF) {
            fatal("An invalid XML character (Unicode: 0x" + Integer.toHexString(c) + ") was found in the " + where
                    + ".");
        }
    }

    private void processingInstruction() throws SAXException {
        pos += 2;
        String target = name();
        if (target == null) {
            fatal("The processing instruction must begin with the name of the target.");
        }
        if (target.equalsIgnoreCase("xml")) {
            fatal("The processing instruction target matching \"[xX][mM][lL]\" is not allowed.");
        }
        String data;
        if (at("?>")) {
            pos += 2;
            data = "";
        } else {
            if (!skipSpace()) {
                fatal("White spaces are required between the processing instruction target and data.");
            }
            int start = pos;
            while (!at("?>")) {
                if (pos >= end) {
                    fatal(STRUCTURE);
                }
                checkChar("processing instruction");
                pos++;
            }
            data = new String(buf, start, pos - start);
            pos += 2;
        }
        if (content != null) {
            content.processingInstruction(target, data);
        }
    }

    // ---- Document type ----

    private String quoted(String what) throws SAXException {
        if (pos >= end || (buf[pos] != '"' && buf[pos] != '\'')) {
            fatal(what);
        }
        char quote = buf[pos++];
        int start = pos;
        while (pos < end && buf[pos] != quote) {
            pos++;
        }
        if (pos >= end) {
            fatal(STRUCTURE);
        }
        return new String(buf, start, pos++ - start);
    }

    /** Reads SYSTEM "s" or PUBLIC "p" "s" (the system literal optional when allowed); answers {public, system}. */
    private String[] externalId(boolean systemOptional) throws SAXException {
        if (at("SYSTEM")) {
            pos += 6;
            if (!skipSpace()) {
                fatal("White space is required after keyword SYSTEM in DOCTYPE decl.");
            }
            return new String[] {null, quoted("The system identifier must begin with either a single or double quote character.")};
        }
        if (at("PUBLIC")) {
            pos += 6;
            if (!skipSpace()) {
                fatal("White space is required after keyword PUBLIC in DOCTYPE decl.");
            }
            String pub = quoted("The public identifier must begin with either a single or double quote character.");
            boolean space = skipSpace();
            if (systemOptional && (pos >= end || (buf[pos] != '"' && buf[pos] != '\''))) {
                return new String[] {pub, null};
            }
            if (!space) {
                fatal("White space is required between the public identifier and the system identifier.");
            }
            return new String[] {pub, quoted("The system identifier must begin with either a single or double quote character.")};
        }
        return null;
    }

    private void doctype() throws SAXException, IOException {
        pos += 9;
        if (!skipSpace()) {
            fatal("White space is required after \"<!DOCTYPE\" in the document type declaration.");
        }
        doctypeName = name();
        if (doctypeName == null) {
            fatal("The root element type must appear after \"<!DOCTYPE\" in the document type declaration.");
        }
        skipSpace();
        String[] id = externalId(false);
        skipSpace();
        if (lexical != null) {
            lexical.startDTD(doctypeName, id == null ? null : id[0], id == null ? null : id[1]);
        }
        if (pos < end && buf[pos] == '[') {
            pos++;
            int start = pos;
            declarations(true);
            internalSubset = new String(buf, start, pos - start);
            pos++;
            skipSpace();
        }
        if (pos >= end) {
            fatal(STRUCTURE);
        }
        if (buf[pos] != '>') {
            fatal("The document type declaration for root element type \"" + doctypeName
                    + "\" must end with '>'.");
        }
        pos++;
        InputSource external = null;
        if (resolver instanceof EntityResolver2) {
            external = id != null
                    ? ((EntityResolver2) resolver).resolveEntity("[dtd]", id[0], systemId, id[1])
                    : ((EntityResolver2) resolver).getExternalSubset(doctypeName, systemId);
        } else if (resolver != null && id != null) {
            external = resolver.resolveEntity(id[0], id[1]);
        }
        if (external != null) {
            XmlInput in = readEntity(external);
            if (lexical != null) {
                lexical.startEntity("[dtd]");
            }
            pushText(in.text, in.length, "[dtd]");
            declarations(false);
            popText();
            if (lexical != null) {
                lexical.endEntity("[dtd]");
            }
        }
        if (lexical != null) {
            lexical.endDTD();
        }
    }

    private XmlInput readEntity(InputSource source) throws SAXException, IOException {
        try {
            return XmlInput.read(source);
        } catch (XmlInput.BadEncoding e) {
            fatal(e.getMessage());
            return null;
        }
    }

    private final ArrayList<Object> textStack = new ArrayList<Object>();

    private void pushText(char[] text, int length, String entity) throws SAXException {
        if (entityPath.contains(entity)) {
            StringBuilder path = new StringBuilder();
            for (String e : entityPath.subList(entityPath.indexOf(entity), entityPath.size())) {
                path.append(e).append(" -> ");
            }
            path.append(entity);
            fatal("Recursive entity reference \"" + entity + "\". (Reference path: " + path + "),");
        }
        if (++expansions > EXPANSION_LIMIT) {
            fatal("JAXP00010001: The parser has encountered more than \"" + EXPANSION_LIMIT
                    + "\" entity expansions in this document; this is the limit imposed by the JDK.");
        }
        textStack.add(buf);
        textStack.add(Integer.valueOf(pos));
        textStack.add(Integer.valueOf(end));
        entityPath.add(entity);
        entityDepth++;
        buf = text;
        pos = text.length > 0 && length > 0 && text[0] == '\uFEFF' ? 1 : 0;
        end = length;
    }

    private void popText() {
        int n = textStack.size();
        end = ((Integer) textStack.remove(n - 1)).intValue();
        pos = ((Integer) textStack.remove(n - 2)).intValue();
        buf = (char[]) textStack.remove(n - 3);
        entityPath.remove(entityPath.size() - 1);
        entityDepth--;
    }

    private static final String MARKUP = "The markup declarations contained or pointed to by the document type "
            + "declaration must be well-formed.";

    /** Reads markup declarations up to the ']' that closes an internal subset, or to the end of the text. */
    private void declarations(boolean internal) throws SAXException, IOException {
        while (true) {
            skipSpace();
            if (pos >= end) {
                if (internal && entityDepth == 0) {
                    fatal(STRUCTURE);
                }
                return;
            }
            char c = buf[pos];
            if (c == ']' && internal && entityDepth == 0) {
                return;
            }
            if (c == '%') {
                pos++;
                String n = name();
                if (n == null || pos >= end || buf[pos] != ';') {
                    fatal("The parameter entity reference \"%" + (n == null ? "" : n) + "\" must end with the ';' delimiter.");
                }
                pos++;
                String value = parameterEntities.get(n);
                if (value == null) {
                    if (!parameterEntities.containsKey(n)) {
                        fatal("The parameter entity \"" + n + "\" was referenced, but not declared.");
                    }
                    continue;   // an external parameter entity: not read
                }
                pushText(value.toCharArray(), value.length(), "%" + n);
                declarations(false);
                popText();
            } else if (at("<!ENTITY")) {
                entityDeclaration();
            } else if (at("<!ATTLIST")) {
                attlistDeclaration();
            } else if (at("<!ELEMENT")) {
                elementDeclaration();
            } else if (at("<!NOTATION")) {
                notationDeclaration();
            } else if (at("<!--")) {
                comment();
            } else if (at("<?")) {
                processingInstruction();
            } else {
                fatal(MARKUP);
            }
        }
    }

    private void requireSpace(String message) throws SAXException {
        if (!skipSpace()) {
            fatal(message);
        }
    }

    /** Reads the keyword of a declaration, the white space after it and the name that follows. */
    private String declarationHead(int keywordLength, String spaceMessage, String nameMessage) throws SAXException {
        pos += keywordLength;
        requireSpace(spaceMessage);
        String n = name();
        if (n == null) {
            fatal(nameMessage);
        }
        return n;
    }

    private void declarationEnd(String message) throws SAXException {
        skipSpace();
        if (pos >= end || buf[pos] != '>') {
            fatal(message);
        }
        pos++;
    }

    private void entityDeclaration() throws SAXException {
        pos += 8;
        requireSpace("White space is required after \"<!ENTITY\" in the entity declaration.");
        boolean parameter = false;
        if (pos < end && buf[pos] == '%') {
            parameter = true;
            pos++;
            requireSpace("White space is required between \"%\" and the entity name in the parameter entity declaration.");
        }
        String n = name();
        if (n == null) {
            fatal("The entity name is required in the entity declaration.");
        }
        requireSpace("White space is required between the entity name \"" + n + "\" and the definition in the entity declaration.");
        String[] id = externalId(false);
        String reported = parameter ? "%" + n : n;
        if (id == null) {
            String value = entityValue(quoted("The declaration for the entity \"" + n
                    + "\" must end with '>'."));
            HashMap<String, String> table = parameter ? parameterEntities : generalEntities;
            if (!table.containsKey(n) && !(!parameter && externalEntities.containsKey(n))) {
                table.put(n, value);
                if (declarations != null) {
                    declarations.internalEntityDecl(reported, value);
                }
            }
            declarationEnd("The declaration for the entity \"" + n + "\" must end with '>'.");
            return;
        }
        boolean space = skipSpace();
        String notation = null;
        if (!parameter && at("NDATA")) {
            if (!space) {
                fatal("White space is required before the keyword NDATA in the declaration for entity \"" + n + "\".");
            }
            pos += 5;
            requireSpace("White space is required between \"NDATA\" and the notation name in the declaration for entity \"" + n + "\".");
            notation = name();
        }
        declarationEnd("The declaration for the entity \"" + n + "\" must end with '>'.");
        if (parameter) {
            if (!parameterEntities.containsKey(n)) {
                parameterEntities.put(n, null);
                if (declarations != null) {
                    declarations.externalEntityDecl(reported, id[0], id[1]);
                }
            }
        } else if (!generalEntities.containsKey(n) && !externalEntities.containsKey(n)) {
            externalEntities.put(n, new String[] {id[0], id[1], notation});
            if (notation != null) {
                if (dtd != null) {
                    dtd.unparsedEntityDecl(n, id[0], id[1], notation);
                }
            } else if (declarations != null) {
                declarations.externalEntityDecl(n, id[0], id[1]);
            }
        }
    }

    /** The value of an entity literal: character references replaced, general entity references kept. */
    private String entityValue(String literal) throws SAXException {
        if (literal.indexOf('&') < 0 && literal.indexOf('%') < 0) {
            return literal;
        }
        StringBuilder b = new StringBuilder();
        int i = 0;
        while (i < literal.length()) {
            char c = literal.charAt(i);
            if (c == '&' && i + 1 < literal.length() && literal.charAt(i + 1) == '#') {
                int semi = literal.indexOf(';', i);
                if (semi < 0) {
                    fatal("The character reference must end with the ';' delimiter.");
                }
                b.appendCodePoint(charRef(literal.substring(i + 2, semi)));
                i = semi + 1;
            } else if (c == '%') {
                int semi = literal.indexOf(';', i);
                String value = semi < 0 ? null : parameterEntities.get(literal.substring(i + 1, semi));
                if (value == null) {
                    fatal("The parameter entity reference \"" + literal.substring(i) + "\" must end with the ';' delimiter.");
                }
                b.append(value);
                i = semi + 1;
            } else {
                b.append(c);
                i++;
            }
        }
        return b.toString();
    }

    private int charRef(String digits) throws SAXException {
        int value = -1;
        try {
            if (digits.startsWith("x")) {
                value = digits.length() > 1 && digits.length() <= 7 ? Integer.parseInt(digits.substring(1), 16) : -1;
            } else {
                value = digits.length() > 0 && digits.length() <= 8 ? Integer.parseInt(digits) : -1;
            }
        } catch (NumberFormatException e) {
            value = -1;
        }
        if (value < 0 || digits.indexOf('-') >= 0 || digits.indexOf('+') >= 0) {
            fatal(digits.startsWith("x")
                    ? "A hexadecimal representation must immediately follow the \"&#x\" in a character reference."
                    : "A decimal representation must immediately follow the \"&#\" in a character reference.");
        }
        if (!isXmlChar(value)) {
            fatal("Character reference \"&#" + digits + "\" is an invalid XML character.");
        }
        return value;
    }

    private void attlistDeclaration() throws SAXException {
        String element = declarationHead(9, "White space is required after \"<!ATTLIST\" in the attribute-list declaration.",
                "The element type is required in the attribute-list declaration.");
        ArrayList<String[]> list = attributeDecls.get(element);
        if (list == null) {
            list = new ArrayList<String[]>();
            attributeDecls.put(element, list);
        }
        while (true) {
            boolean space = skipSpace();
            if (pos < end && buf[pos] == '>') {
                pos++;
                return;
            }
            String attribute = name();
            if (attribute == null || !space) {
                fatal("The attribute name is required in the attribute-list declaration for element \"" + element + "\".");
            }
            requireSpace("White space is required before the attribute type in the declaration of attribute \""
                    + attribute + "\" for element \"" + element + "\".");
            String type;
            if (at("NOTATION")) {
                pos += 8;
                skipSpace();
                type = "NOTATION " + group();
            } else if (pos < end && buf[pos] == '(') {
                type = group();
            } else {
                type = name();
                if (type == null) {
                    fatal("The attribute type is required in the declaration of attribute \"" + attribute
                            + "\" for element \"" + element + "\".");
                }
            }
            requireSpace("White space is required before the attribute default in the declaration of attribute \""
                    + attribute + "\" for element \"" + element + "\".");
            String mode = null;
            String value = null;
            if (at("#REQUIRED") || at("#IMPLIED")) {
                mode = at("#REQUIRED") ? "#REQUIRED" : "#IMPLIED";
                pos += mode.length();
            } else {
                if (at("#FIXED")) {
                    mode = "#FIXED";
                    pos += 6;
                    requireSpace("White space must appear after \"FIXED\" in the declaration of attribute \""
                            + attribute + "\" for element \"" + element + "\".");
                }
                if (pos >= end || (buf[pos] != '"' && buf[pos] != '\'')) {
                    fatal("The default value is required in the declaration of attribute \"" + attribute
                            + "\" for element \"" + element + "\".");
                }
                char quote = buf[pos++];
                value = attributeValue(quote, element, attribute);
                if (!type.equals("CDATA")) {
                    value = collapse(value);
                }
            }
            boolean known = false;
            for (String[] d : list) {
                known |= d[0].equals(attribute);
            }
            if (!known) {
                list.add(new String[] {attribute, type, value});
                if (declarations != null) {
                    declarations.attributeDecl(element, attribute, type, mode, value);
                }
            }
        }
    }

    /** Reads a parenthesised group as written, white space removed. */
    private String group() throws SAXException {
        StringBuilder b = new StringBuilder();
        int depth = 0;
        while (pos < end) {
            char c = buf[pos++];
            if (!XmlInput.isSpace(c)) {
                b.append(c);
            }
            if (c == '(') {
                depth++;
            } else if (c == ')' && --depth == 0) {
                if (pos < end && (buf[pos] == '*' || buf[pos] == '+' || buf[pos] == '?')) {
                    b.append(buf[pos++]);
                }
                return b.toString();
            } else if (c == '>') {
                break;
            }
        }
        fatal(MARKUP);
        return null;
    }

    private void elementDeclaration() throws SAXException {
        String n = declarationHead(9, "White space is required after \"<!ELEMENT\" in the element type declaration.",
                "The element type is required in the element type declaration.");
        requireSpace("White space is required after the element type \"" + n + "\" in the element type declaration.");
        String model;
        if (pos < end && buf[pos] == '(') {
            model = group();
        } else {
            model = name();
            if (model == null || (!model.equals("EMPTY") && !model.equals("ANY"))) {
                fatal("The declaration for element type \"" + n + "\" must end with '>'.");
            }
        }
        declarationEnd("The declaration for element type \"" + n + "\" must end with '>'.");
        if (model.startsWith("(") && model.indexOf("#PCDATA") < 0) {
            elementOnly.add(n);
        }
        if (declarations != null) {
            declarations.elementDecl(n, model);
        }
    }

    private void notationDeclaration() throws SAXException {
        String n = declarationHead(10, "White space is required after \"<!NOTATION\" in the notation declaration.",
                "The notation name is required in the notation declaration.");
        requireSpace("White space is required after the notation name \"" + n + "\" in the notation declaration.");
        String[] id = externalId(true);
        if (id == null) {
            fatal("The external identifier is required in the declaration for notation \"" + n + "\".");
        }
        declarationEnd("The declaration for the notation \"" + n + "\" must end with '>'.");
        if (dtd != null) {
            dtd.notationDecl(n, id[0], id[1]);
        }
    }

    // ---- Elements ----

    private static String collapse(String s) {
        StringBuilder b = new StringBuilder();
        boolean pending = false;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == ' ') {
                pending = b.length() > 0;
            } else {
                if (pending) {
                    b.append(' ');
                    pending = false;
                }
                b.append(c);
            }
        }
        return b.toString();
    }

    /** Reads an attribute value up to its closing quote: references expanded, white space normalized. */
    private String attributeValue(char quote, String element, String attribute) throws SAXException {
        StringBuilder b = new StringBuilder();
        while (true) {
            if (pos >= end) {
                fatal(STRUCTURE);
            }
            char c = buf[pos];
            if (c == quote) {
                pos++;
                return b.toString();
            }
            if (c == '<') {
                fatal("The value of attribute \"" + attribute + "\" associated with an element type \"" + element
                        + "\" must not contain the '<' character.");
            }
            if (c == '&') {
                attributeReference(b, element, attribute);
                continue;
            }
            if (c == '\n' || c == '\t') {
                c = ' ';
            } else if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
                fatal("An invalid XML character (Unicode: 0x" + Integer.toHexString(c) + ") was found in the value of attribute \""
                        + attribute + "\" and element is \"" + element + "\".");
            }
            b.append(c);
            pos++;
        }
    }

    private void attributeReference(StringBuilder b, String element, String attribute) throws SAXException {
        pos++;
        if (pos < end && buf[pos] == '#') {
            b.appendCodePoint(characterReference());
            return;
        }
        String n = referenceName();
        String predefined = predefined(n);
        if (predefined != null) {
            b.append(predefined);
            return;
        }
        String value = generalEntities.get(n);
        if (value == null) {
            if (externalEntities.containsKey(n)) {
                fatal("The external entity reference \"&" + n + ";\" is not permitted in an attribute value.");
            }
            fatal("The entity \"" + n + "\" was referenced, but not declared.");
        }
        pushText(value.toCharArray(), value.length(), n);
        while (pos < end) {
            char c = buf[pos];
            if (c == '<') {
                fatal("The value of attribute \"" + attribute + "\" associated with an element type \"" + element
                        + "\" must not contain the '<' character.");
            }
            if (c == '&') {
                attributeReference(b, element, attribute);
                continue;
            }
            b.append(c == '\n' || c == '\t' ? ' ' : c);
            pos++;
        }
        popText();
    }

    /** Reads "name;" after an '&'. */
    private String referenceName() throws SAXException {
        String n = name();
        if (n == null) {
            fatal("The entity name must immediately follow the '&' in the entity reference.");
        }
        if (pos >= end || buf[pos] != ';') {
            fatal("The reference to entity \"" + n + "\" must end with the ';' delimiter.");
        }
        pos++;
        return n;
    }

    /** Reads "#digits;" or "#xhex;" after an '&'. */
    private int characterReference() throws SAXException {
        int start = ++pos;
        while (pos < end && buf[pos] != ';' && pos - start < 12 && (Character.isLetterOrDigit(buf[pos]))) {
            pos++;
        }
        String digits = new String(buf, start, pos - start);
        if (pos >= end || buf[pos] != ';') {
            if (digits.isEmpty() || digits.equals("x")) {
                charRef(digits);
            }
            fatal("The character reference must end with the ';' delimiter.");
        }
        pos++;
        return charRef(digits);
    }

    private static String predefined(String n) {
        switch (n) {
            case "lt": return "<";
            case "gt": return ">";
            case "amp": return "&";
            case "apos": return "'";
            case "quot": return "\"";
            default: return null;
        }
    }

    private void startTag() throws SAXException {
        pos++;
        String qName = name();
        if (qName == null) {
            fatal("The content of elements must consist of well-formed character data or markup.");
        }
        attrs.clear();
        boolean empty;
        while (true) {
            boolean space = skipSpace();
            if (pos >= end) {
                fatal(STRUCTURE);
            }
            if (buf[pos] == '>') {
                pos++;
                empty = false;
                break;
            }
            if (at("/>")) {
                pos += 2;
                empty = true;
                break;
            }
            String aName = space ? name() : null;
            if (aName == null) {
                fatal("Element type \"" + qName + "\" must be followed by either attribute specifications, \">\" or \"/>\".");
            }
            skipSpace();
            if (pos >= end || buf[pos] != '=') {
                fatal("Attribute name \"" + aName + "\" associated with an element type \"" + qName
                        + "\" must be followed by the ' = ' character.");
            }
            pos++;
            skipSpace();
            if (pos >= end || (buf[pos] != '"' && buf[pos] != '\'')) {
                fatal("Open quote is expected for attribute \"" + aName + "\" associated with an  element type  \""
                        + qName + "\".");
            }
            char quote = buf[pos++];
            attrs.add(aName, "CDATA", attributeValue(quote, qName, aName), true);
        }
        for (int i = 1; i < attrs.getLength(); i++) {
            String aName = attrs.getQName(i);
            if (attrs.getIndex(aName) < i) {
                fatal("Attribute \"" + aName + "\" was already specified for element \"" + qName + "\".");
            }
        }
        ArrayList<String[]> decls = attributeDecls.get(qName);
        if (decls != null) {
            for (String[] d : decls) {
                int i = attrs.getIndex(d[0]);
                if (i >= 0) {
                    attrs.setType(i, d[1].startsWith("(") ? "NMTOKEN" : d[1].startsWith("NOTATION") ? "NOTATION" : d[1]);
                    if (!d[1].equals("CDATA")) {
                        attrs.setValue(i, collapse(attrs.getValue(i)));
                    }
                } else if (d[2] != null) {
                    attrs.add(d[0], d[1].startsWith("(") ? "NMTOKEN" : d[1], d[2], false);
                }
            }
        }
        String[] names = startElement(qName);
        if (empty) {
            endElement(qName, names);
        } else {
            openElements.add(qName);
            openNames.add(names);
        }
    }

    private final ArrayList<String[]> openNames = new ArrayList<String[]>();

    private String lookup(String prefix) {
        for (int i = bindings.size() - 2; i >= 0; i -= 2) {
            if (bindings.get(i).equals(prefix)) {
                return bindings.get(i + 1);
            }
        }
        if (prefix.equals("xml")) {
            return XML_URI;
        }
        return prefix.isEmpty() ? "" : null;
    }

    /** Processes the namespaces of a start tag and reports it; answers the element's {uri, local name}. */
    private String[] startElement(String qName) throws SAXException {
        if (!namespaces) {
            for (int i = 0; i < attrs.getLength(); i++) {
                attrs.setURI(i, "");
            }
            if (content != null) {
                content.startElement("", "", qName, attrs);
            }
            return new String[] {"", ""};
        }
        bindingMarks.add(Integer.valueOf(bindings.size()));
        for (int i = 0; i < attrs.getLength(); i++) {
            String a = attrs.getQName(i);
            if (a.equals("xmlns") || a.startsWith("xmlns:")) {
                String prefix = a.length() == 5 ? "" : a.substring(6);
                String uri = attrs.getValue(i);
                if (prefix.equals("xmlns")) {
                    fatal("The prefix \"xmlns\" cannot be bound to any namespace explicitly; neither can the namespace for \"xmlns\" be bound to any prefix explicitly.");
                }
                if (uri.equals(XMLNS_URI)) {
                    fatal("The prefix \"xmlns\" cannot be bound to any namespace explicitly; neither can the namespace for \"xmlns\" be bound to any prefix explicitly.");
                }
                if (prefix.equals("xml") != uri.equals(XML_URI)) {
                    fatal("The prefix \"xml\" cannot be bound to any namespace other than its usual namespace; neither can the namespace for \"xml\" be bound to any prefix other than \"xml\".");
                }
                if (!prefix.isEmpty() && uri.isEmpty()) {
                    fatal("The value of the attribute \"prefix=\"xmlns\",localpart=\"" + prefix + "\",rawname=\"" + a
                            + "\"\" is invalid. Prefixed namespace bindings may not be empty.");
                }
                bindings.add(prefix);
                bindings.add(uri);
                if (content != null) {
                    content.startPrefixMapping(prefix, uri);
                }
            }
        }
        int colon = qName.indexOf(':');
        String prefix = colon < 0 ? "" : qName.substring(0, colon);
        String local = colon < 0 ? qName : qName.substring(colon + 1);
        if (colon == 0 || colon == qName.length() - 1 || local.indexOf(':') >= 0) {
            fatal("Element or attribute \"" + qName + "\" do not match QName production: QName::=(NCName':')?NCName.");
        }
        String uri = lookup(prefix);
        if (uri == null) {
            fatal("The prefix \"" + prefix + "\" for element \"" + qName + "\" is not bound.");
        }
        int i = 0;
        while (i < attrs.getLength()) {
            String a = attrs.getQName(i);
            if (a.equals("xmlns") || a.startsWith("xmlns:")) {
                if (!namespacePrefixes) {
                    attrs.removeAttribute(i);
                    continue;
                }
                attrs.setURI(i, "");
                attrs.setLocalName(i, "");
            } else {
                int c = a.indexOf(':');
                if (c < 0) {
                    attrs.setURI(i, "");
                    attrs.setLocalName(i, a);
                } else {
                    String p = a.substring(0, c);
                    String u = lookup(p);
                    if (u == null) {
                        fatal("The prefix \"" + p + "\" for attribute \"" + a + "\" associated with an element type \""
                                + qName + "\" is not bound.");
                    }
                    attrs.setURI(i, u);
                    attrs.setLocalName(i, a.substring(c + 1));
                    for (int k = 0; k < i; k++) {
                        if (u.equals(attrs.getURI(k)) && a.substring(c + 1).equals(attrs.getLocalName(k))) {
                            fatal("Attribute \"" + a.substring(c + 1) + "\" bound to namespace \"" + u
                                    + "\" was already specified for element \"" + qName + "\".");
                        }
                    }
                }
            }
            i++;
        }
        if (content != null) {
            content.startElement(uri, local, qName, attrs);
        }
        return new String[] {uri, local};
    }

    private void endElement(String qName, String[] names) throws SAXException {
        if (content != null) {
            content.endElement(names[0], names[1], qName);
        }
        if (namespaces) {
            int mark = bindingMarks.remove(bindingMarks.size() - 1).intValue();
            while (bindings.size() > mark) {
                String prefix = bindings.remove(mark);
                bindings.remove(mark);
                if (content != null) {
                    content.endPrefixMapping(prefix);
                }
            }
        }
    }

    /** Reads element content until the element open at depth base - 1 ends, or to the end of an entity's text. */
    private void content(int base) throws SAXException, IOException {
        while (true) {
            if (pos >= end) {
                if (entityDepth > 0 && openElements.size() == base) {
                    return;
                }
                fatal(STRUCTURE);
            }
            char c = buf[pos];
            if (c == '<') {
                if (pos + 1 < end && buf[pos + 1] == '/') {
                    if (openElements.size() == base) {
                        fatal(STRUCTURE);
                    }
                    endTag();
                    if (openElements.size() == 0) {
                        return;
                    }
                } else if (at("<!--")) {
                    comment();
                } else if (at("<![CDATA[")) {
                    cdata();
                } else if (at("<?")) {
                    processingInstruction();
                } else if (pos + 1 < end && isNameStart(buf[pos + 1])) {
                    startTag();
                } else {
                    pos++;
                    fatal("The content of elements must consist of well-formed character data or markup.");
                }
            } else if (c == '&') {
                contentReference();
            } else {
                text();
            }
        }
    }

    private void endTag() throws SAXException {
        pos += 2;
        int nameStart = pos;
        String qName = name();
        String open = openElements.get(openElements.size() - 1);
        if (qName == null || !qName.equals(open)) {
            pos = nameStart;
            fatal("The element type \"" + open + "\" must be terminated by the matching end-tag \"</" + open + ">\".");
        }
        skipSpace();
        if (pos >= end) {
            fatal(STRUCTURE);
        }
        if (buf[pos] != '>') {
            fatal("The end-tag for element type \"" + qName + "\" must end with a '>' delimiter.");
        }
        pos++;
        openElements.remove(openElements.size() - 1);
        endElement(qName, openNames.remove(openNames.size() - 1));
    }

    private void cdata() throws SAXException {
        pos += 9;
        int start = pos;
        while (!at("]]>")) {
            if (pos >= end) {
                fatal("The CDATA section must end with \"]]>\".");
            }
            checkChar("CDATA section");
            pos++;
        }
        int stop = pos;
        pos += 3;
        if (lexical != null) {
            lexical.startCDATA();
        }
        if (content != null) {
            content.characters(buf, start, stop - start);
        }
        if (lexical != null) {
            lexical.endCDATA();
        }
    }

    private void text() throws SAXException {
        int start = pos;
        boolean white = true;
        while (pos < end) {
            char c = buf[pos];
            if (c == '<' || c == '&') {
                break;
            }
            if (c == ']' && at("]]>")) {
                pos += 3;
                fatal("The character sequence \"]]>\" must not appear in content unless used to mark the end of a CDATA section.");
            }
            if (c < 0x20 && c != '\n' && c != '\t' || c == 0xFFFE || c == 0xFFFF) {
                fatal("An invalid XML character (Unicode: 0x" + Integer.toHexString(c)
                        + ") was found in the element content of the document.");
            }
            white &= XmlInput.isSpace(c);
            pos++;
        }
        if (content != null) {
            if (white && !openElements.isEmpty() && elementOnly.contains(openElements.get(openElements.size() - 1))) {
                content.ignorableWhitespace(buf, start, pos - start);
            } else {
                content.characters(buf, start, pos - start);
            }
        }
    }

    private void contentReference() throws SAXException, IOException {
        pos++;
        if (pos < end && buf[pos] == '#') {
            int c = characterReference();
            if (content != null) {
                char[] chars = Character.toChars(c);
                content.characters(chars, 0, chars.length);
            }
            return;
        }
        String n = referenceName();
        String predefined = predefined(n);
        if (predefined != null) {
            if (lexical != null) {
                lexical.startEntity(n);
            }
            if (content != null) {
                content.characters(predefined.toCharArray(), 0, 1);
            }
            if (lexical != null) {
                lexical.endEntity(n);
            }
            return;
        }
        String value = generalEntities.get(n);
        if (value != null) {
            if (lexical != null) {
                lexical.startEntity(n);
            }
            pushText(value.toCharArray(), value.length(), n);
            content(openElements.size());
            popText();
            if (lexical != null) {
                lexical.endEntity(n);
            }
            return;
        }
        String[] external = externalEntities.get(n);
        if (external == null) {
            fatal("The entity \"" + n + "\" was referenced, but not declared.");
        }
        if (external[2] != null) {
            fatal("The entity reference \"" + n + "\" has an unparsed entity.");
        }
        InputSource source = null;
        if (resolver instanceof EntityResolver2) {
            source = ((EntityResolver2) resolver).resolveEntity(n, external[0], systemId, external[1]);
        } else if (resolver != null) {
            source = resolver.resolveEntity(external[0], external[1]);
        }
        if (source == null || !externalGeneral) {
            if (content != null) {
                content.skippedEntity(n);
            }
            return;
        }
        XmlInput in = readEntity(source);
        if (lexical != null) {
            lexical.startEntity(n);
        }
        pushText(in.text, in.length, n);
        if (at("<?xml") && pos + 5 < end && XmlInput.isSpace(buf[pos + 5])) {
            while (pos < end && !at("?>")) {
                pos++;
            }
            pos = Math.min(end, pos + 2);
        }
        content(openElements.size());
        popText();
        if (lexical != null) {
            lexical.endEntity(n);
        }
    }

    /** The attributes of a start tag, with whether each was written in the tag or added from the DTD. */
    static final class Attrs extends org.xml.sax.helpers.AttributesImpl implements org.xml.sax.ext.Attributes2 {
        private boolean[] specified = new boolean[8];

        void add(String qName, String type, String value, boolean written) {
            int n = getLength();
            if (n == specified.length) {
                specified = java.util.Arrays.copyOf(specified, n * 2);
            }
            specified[n] = written;
            addAttribute("", qName, qName, type, value);
        }

        @Override
        public void removeAttribute(int index) {
            System.arraycopy(specified, index + 1, specified, index, getLength() - index - 1);
            super.removeAttribute(index);
        }

        public boolean isDeclared(int index) { return !"CDATA".equals(getType(index)) || !specified[index]; }
        public boolean isDeclared(String qName) { return isDeclared(checked(getIndex(qName), qName)); }
        public boolean isDeclared(String uri, String localName) { return isDeclared(checked(getIndex(uri, localName), localName)); }
        public boolean isSpecified(int index) { checked(index, "" + index); return specified[index]; }
        public boolean isSpecified(String uri, String localName) { return specified[checked(getIndex(uri, localName), localName)]; }
        public boolean isSpecified(String qName) { return specified[checked(getIndex(qName), qName)]; }

        private int checked(int index, String name) {
            if (index < 0 || index >= getLength()) {
                throw new IllegalArgumentException("No such attribute: " + name);
            }
            return index;
        }
    }
}
