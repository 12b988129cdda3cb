package com.vantri.kelvra.xml;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.Reader;
import java.io.StringReader;
import java.io.StringWriter;
import java.io.Writer;
import java.net.URI;
import java.nio.charset.Charset;
import java.util.LinkedHashMap;
import java.util.Map;
import org.w3c.dom.DOMConfiguration;
import org.w3c.dom.DOMException;
import org.w3c.dom.DOMStringList;
import org.w3c.dom.Document;
import org.w3c.dom.Node;
import org.w3c.dom.ls.LSException;
import org.w3c.dom.ls.LSInput;
import org.w3c.dom.ls.LSOutput;
import org.w3c.dom.ls.LSParser;
import org.w3c.dom.ls.LSParserFilter;
import org.w3c.dom.ls.LSSerializer;
import org.w3c.dom.ls.LSSerializerFilter;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.helpers.DefaultHandler;

/** The load and save side of the library's DOM: a parser and a serializer with their inputs and outputs. */
final class LsImpl {
    private LsImpl() {
    }

    static DOMException notSupported(String what) {
        return new DOMException(DOMException.NOT_SUPPORTED_ERR, "NOT_SUPPORTED_ERR: " + what + " is not supported");
    }

    /** Boolean parameters that keep their one supported value, and the ones that can change. */
    static final class Config implements DOMConfiguration, DOMStringList {
        private final Map<String, Boolean> values = new LinkedHashMap<String, Boolean>();
        private final String[] settable;

        Config(String[] names, boolean[] defaults, String... settable) {
            for (int i = 0; i < names.length; i++) {
                values.put(names[i], Boolean.valueOf(defaults[i]));
            }
            this.settable = settable;
        }

        boolean get(String name) {
            return values.get(name).booleanValue();
        }

        private boolean settable(String name) {
            for (String s : settable) {
                if (s.equals(name)) {
                    return true;
                }
            }
            return false;
        }

        public boolean canSetParameter(String name, Object value) {
            String n = name.toLowerCase();
            if (!values.containsKey(n)) {
                return false;
            }
            return value == null || (value instanceof Boolean && (settable(n) || value.equals(values.get(n))));
        }

        public void setParameter(String name, Object value) throws DOMException {
            String n = name.toLowerCase();
            if (!values.containsKey(n)) {
                throw new DOMException(DOMException.NOT_FOUND_ERR,
                        "FEATURE_NOT_FOUND: The parameter " + name + " is not recognized.");
            }
            if (!(value instanceof Boolean)) {
                throw new DOMException(DOMException.TYPE_MISMATCH_ERR,
                        "TYPE_MISMATCH_ERR: The value type for this parameter name is incompatible with the expected value type.");
            }
            if (!canSetParameter(n, value)) {
                throw notSupported("The value " + value + " of the parameter " + name);
            }
            values.put(n, (Boolean) value);
        }

        public Object getParameter(String name) throws DOMException {
            Boolean v = values.get(name.toLowerCase());
            if (v == null) {
                throw new DOMException(DOMException.NOT_FOUND_ERR,
                        "FEATURE_NOT_FOUND: The parameter " + name + " is not recognized.");
            }
            return v;
        }

        public DOMStringList getParameterNames() { return this; }
        public String item(int index) { return index >= 0 && index < values.size() ? values.keySet().toArray(new String[0])[index] : null; }
        public int getLength() { return values.size(); }
        public boolean contains(String str) { return values.containsKey(str); }
    }

    /** Writes nodes as text: the declaration (unless turned off) and the node's markup, without indentation. */
    static final class SerializerImpl implements LSSerializer {
        private final Config config = new Config(new String[] {"canonical-form", "cdata-sections", "comments",
            "discard-default-content", "entities", "format-pretty-print", "namespaces", "namespace-declarations",
            "normalize-characters", "split-cdata-sections", "well-formed", "xml-declaration"},
            new boolean[] {false, true, true, true, true, false, true, true, false, true, true, true}, "xml-declaration");
        private String newLine = System.getProperty("line.separator");

        public DOMConfiguration getDomConfig() { return config; }
        public String getNewLine() { return newLine; }
        public void setNewLine(String newLine) { this.newLine = newLine == null ? System.getProperty("line.separator") : newLine; }
        public LSSerializerFilter getFilter() { return null; }

        public void setFilter(LSSerializerFilter filter) {
            if (filter != null) {
                throw notSupported("A serializer filter");
            }
        }

        private void write(Node node, Writer out, String encodingName) {
            Document doc = node.getNodeType() == Node.DOCUMENT_NODE ? (Document) node : node.getOwnerDocument();
            String version = doc == null || doc.getXmlVersion() == null ? "1.0" : doc.getXmlVersion();
            Serializer s = new Serializer(out, Charset.forName(encodingName).newEncoder(), encodingName,
                    config.get("xml-declaration"), null, version, false, 0, false, null, null);
            try {
                new DomWalker(s, s).walkDocument(node);
            } catch (SAXException e) {
                throw new LSException(LSException.SERIALIZE_ERR, e.getMessage());
            }
        }

        public String writeToString(Node nodeArg) {
            StringWriter w = new StringWriter();
            write(nodeArg, w, "UTF-16");
            return w.toString();
        }

        public boolean write(Node nodeArg, LSOutput destination) {
            try {
                if (destination.getCharacterStream() != null) {
                    write(nodeArg, destination.getCharacterStream(), "UTF-16");
                    return true;
                }
                String encoding = destination.getEncoding();
                Document doc = nodeArg.getNodeType() == Node.DOCUMENT_NODE ? (Document) nodeArg : nodeArg.getOwnerDocument();
                if (encoding == null && doc != null) {
                    encoding = doc.getInputEncoding() != null ? doc.getInputEncoding() : doc.getXmlEncoding();
                }
                if (encoding == null) {
                    encoding = "UTF-8";
                }
                OutputStream os = destination.getByteStream();
                boolean close = false;
                if (os == null) {
                    String uri = destination.getSystemId();
                    if (uri == null) {
                        throw new LSException(LSException.SERIALIZE_ERR, "no-output-specified");
                    }
                    os = uri.startsWith("file:") ? new FileOutputStream(new java.io.File(URI.create(uri))) : new FileOutputStream(uri);
                    close = true;
                }
                Writer w = new OutputStreamWriter(os, Charset.forName(encoding));
                write(nodeArg, w, encoding);
                w.flush();
                if (close) {
                    os.close();
                }
                return true;
            } catch (IOException e) {
                throw new LSException(LSException.SERIALIZE_ERR, e.getMessage());
            }
        }

        public boolean writeToURI(Node nodeArg, String uri) {
            OutputImpl out = new OutputImpl();
            out.setSystemId(uri);
            return write(nodeArg, out);
        }
    }

    /** Parses documents with the library's namespace-aware document builder. */
    static final class ParserImpl implements LSParser {
        private final Config config = new Config(new String[] {"cdata-sections", "comments", "element-content-whitespace",
            "entities", "namespaces", "validate", "well-formed"},
            new boolean[] {true, true, true, true, true, false, true});

        public DOMConfiguration getDomConfig() { return config; }
        public LSParserFilter getFilter() { return null; }

        public void setFilter(LSParserFilter filter) {
            if (filter != null) {
                throw notSupported("A parser filter");
            }
        }

        public boolean getAsync() { return false; }
        public boolean getBusy() { return false; }

        public void abort() {
            // parses run to their end in the calling thread: there is nothing to stop
        }

        public Document parse(LSInput input) {
            InputSource source = new InputSource(input.getSystemId());
            source.setPublicId(input.getPublicId());
            source.setEncoding(input.getEncoding());
            if (input.getCharacterStream() != null) {
                source.setCharacterStream(input.getCharacterStream());
            } else if (input.getByteStream() != null) {
                source.setByteStream(input.getByteStream());
            } else if (input.getStringData() != null) {
                source.setCharacterStream(new StringReader(input.getStringData()));
            }
            try {
                javax.xml.parsers.DocumentBuilderFactory f = new DocumentBuilderFactoryImpl();
                f.setNamespaceAware(true);
                javax.xml.parsers.DocumentBuilder b = f.newDocumentBuilder();
                b.setErrorHandler(new DefaultHandler());
                return b.parse(source);
            } catch (SAXException e) {
                throw new LSException(LSException.PARSE_ERR, e.getMessage());
            } catch (IOException e) {
                throw new LSException(LSException.PARSE_ERR, e.getMessage());
            } catch (javax.xml.parsers.ParserConfigurationException e) {
                throw new LSException(LSException.PARSE_ERR, e.getMessage());
            }
        }

        public Document parseURI(String uri) {
            InputImpl in = new InputImpl();
            in.setSystemId(uri);
            return parse(in);
        }

        public Node parseWithContext(LSInput input, Node contextArg, short action) {
            throw notSupported("Parsing into a context node");
        }
    }

    static final class InputImpl implements LSInput {
        private Reader characterStream;
        private InputStream byteStream;
        private String stringData;
        private String systemId;
        private String publicId;
        private String baseURI;
        private String encoding;
        private boolean certifiedText;

        public Reader getCharacterStream() { return characterStream; }
        public void setCharacterStream(Reader r) { characterStream = r; }
        public InputStream getByteStream() { return byteStream; }
        public void setByteStream(InputStream s) { byteStream = s; }
        public String getStringData() { return stringData; }
        public void setStringData(String s) { stringData = s; }
        public String getSystemId() { return systemId; }
        public void setSystemId(String s) { systemId = s; }
        public String getPublicId() { return publicId; }
        public void setPublicId(String s) { publicId = s; }
        public String getBaseURI() { return baseURI; }
        public void setBaseURI(String s) { baseURI = s; }
        public String getEncoding() { return encoding; }
        public void setEncoding(String s) { encoding = s; }
        public boolean getCertifiedText() { return certifiedText; }
        public void setCertifiedText(boolean b) { certifiedText = b; }
    }

    static final class OutputImpl implements LSOutput {
        private Writer characterStream;
        private OutputStream byteStream;
        private String systemId;
        private String encoding;

        public Writer getCharacterStream() { return characterStream; }
        public void setCharacterStream(Writer w) { characterStream = w; }
        public OutputStream getByteStream() { return byteStream; }
        public void setByteStream(OutputStream s) { byteStream = s; }
        public String getSystemId() { return systemId; }
        public void setSystemId(String s) { systemId = s; }
        public String getEncoding() { return encoding; }
        public void setEncoding(String s) { encoding = s; }
    }
}
