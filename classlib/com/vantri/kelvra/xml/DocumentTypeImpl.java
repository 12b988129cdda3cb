package com.vantri.kelvra.xml;

import org.w3c.dom.DocumentType;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;

/** A document type: its name, identifiers, internal subset and the entities and notations it declares. */
final class DocumentTypeImpl extends NodeImpl implements DocumentType {
    private final String name;
    private final String publicId;
    private final String systemId;
    String internalSubset;
    final NamedMap entities = new NamedMap(null);
    final NamedMap notations = new NamedMap(null);

    DocumentTypeImpl(DocumentImpl owner, String name, String publicId, String systemId) {
        super(owner);
        this.name = name;
        this.publicId = publicId;
        this.systemId = systemId;
        entities.readOnly = true;
        notations.readOnly = true;
    }

    public String getNodeName() { return name; }
    public short getNodeType() { return DOCUMENT_TYPE_NODE; }
    public String getName() { return name; }
    public NamedNodeMap getEntities() { return entities; }
    public NamedNodeMap getNotations() { return notations; }
    public String getPublicId() { return publicId; }
    public String getSystemId() { return systemId; }
    public String getInternalSubset() { return internalSubset; }
    @Override public String getTextContent() { return null; }
    @Override public void setTextContent(String text) { }

    NodeImpl copy(DocumentImpl to) {
        DocumentTypeImpl c = new DocumentTypeImpl(to, name, publicId, systemId);
        c.internalSubset = internalSubset;
        for (int i = 0; i < entities.getLength(); i++) {
            c.entities.add(((NodeImpl) entities.item(i)).deepCopy(to, true));
        }
        for (int i = 0; i < notations.getLength(); i++) {
            c.notations.add(((NodeImpl) notations.item(i)).deepCopy(to, true));
        }
        return c;
    }

    @Override
    boolean equalDetails(Node arg) {
        DocumentTypeImpl o = (DocumentTypeImpl) arg;
        return same(publicId, o.publicId) && same(systemId, o.systemId) && same(internalSubset, o.internalSubset)
                && sameMaps(entities, o.entities) && sameMaps(notations, o.notations);
    }

    private static boolean same(String a, String b) {
        return a == null ? b == null : a.equals(b);
    }
}
