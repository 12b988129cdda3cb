package com.vantri.kelvra.xml;

import org.w3c.dom.DOMException;
import org.w3c.dom.DOMImplementation;
import org.w3c.dom.Document;
import org.w3c.dom.DocumentType;
import org.w3c.dom.ls.DOMImplementationLS;
import org.w3c.dom.ls.LSInput;
import org.w3c.dom.ls.LSOutput;
import org.w3c.dom.ls.LSParser;
import org.w3c.dom.ls.LSSerializer;

/** Makes the library's documents and document types. */
public final class DOMImplementationImpl implements DOMImplementation, DOMImplementationLS {
    public static final DOMImplementationImpl INSTANCE = new DOMImplementationImpl();

    private DOMImplementationImpl() {
    }

    public boolean hasFeature(String feature, String version) {
        if (feature == null) {
            return false;
        }
        String f = feature.startsWith("+") ? feature.substring(1) : feature;
        boolean anyVersion = version == null || version.isEmpty();
        if (f.equalsIgnoreCase("Core") || f.equalsIgnoreCase("XML")) {
            return anyVersion || version.equals("1.0") || version.equals("2.0") || version.equals("3.0");
        }
        if (f.equalsIgnoreCase("LS")) {
            return anyVersion || version.equals("3.0");
        }
        return false;
    }

    public DocumentType createDocumentType(String qualifiedName, String publicId, String systemId)
            throws DOMException {
        NodeImpl.checkName(qualifiedName);
        return new DocumentTypeImpl(null, qualifiedName, publicId, systemId);
    }

    public Document createDocument(String namespaceURI, String qualifiedName, DocumentType doctype)
            throws DOMException {
        if (doctype != null && doctype.getOwnerDocument() != null) {
            throw NodeImpl.error(DOMException.WRONG_DOCUMENT_ERR);
        }
        DocumentImpl doc = new DocumentImpl();
        if (doctype != null) {
            ((NodeImpl) doctype).owner = doc;
            doc.append((NodeImpl) doctype);
        }
        if (qualifiedName != null) {
            doc.append((NodeImpl) doc.createElementNS(namespaceURI, qualifiedName));
        } else if (namespaceURI != null) {
            throw NodeImpl.error(DOMException.NAMESPACE_ERR);
        }
        return doc;
    }

    public Object getFeature(String feature, String version) {
        return hasFeature(feature, version) ? this : null;
    }

    public LSParser createLSParser(short mode, String schemaType) throws DOMException {
        if (mode != MODE_SYNCHRONOUS || schemaType != null) {
            throw LsImpl.notSupported(mode != MODE_SYNCHRONOUS ? "An asynchronous parser" : "Schema type " + schemaType);
        }
        return new LsImpl.ParserImpl();
    }

    public LSSerializer createLSSerializer() { return new LsImpl.SerializerImpl(); }
    public LSInput createLSInput() { return new LsImpl.InputImpl(); }
    public LSOutput createLSOutput() { return new LsImpl.OutputImpl(); }
}
