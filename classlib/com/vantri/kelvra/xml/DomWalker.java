package com.vantri.kelvra.xml;

import java.util.ArrayList;
import org.w3c.dom.Attr;
import org.w3c.dom.NamedNodeMap;
import org.w3c.dom.Node;
import org.xml.sax.ContentHandler;
import org.xml.sax.SAXException;
import org.xml.sax.ext.LexicalHandler;
import org.xml.sax.helpers.AttributesImpl;

/**
 * Reports a DOM tree as SAX events. Namespace declarations come from the xmlns attributes, and a
 * declaration is added for every element or attribute prefix not declared in scope. Document type
 * nodes are not reported.
 */
final class DomWalker {
    private final ContentHandler content;
    private final LexicalHandler lexical;
    private final ArrayList<String> scope = new ArrayList<String>();

    DomWalker(ContentHandler content, LexicalHandler lexical) {
        this.content = content;
        this.lexical = lexical;
    }

    void walkDocument(Node node) throws SAXException {
        content.startDocument();
        if (node != null) {
            walk(node);
        }
        content.endDocument();
    }

    private String inScope(String prefix) {
        for (int i = scope.size() - 2; i >= 0; i -= 2) {
            if (scope.get(i).equals(prefix)) {
                return scope.get(i + 1);
            }
        }
        return prefix.isEmpty() ? "" : null;
    }

    private void declare(String prefix, String uri, ArrayList<String> ended) throws SAXException {
        if (uri.equals(inScope(prefix))) {
            return;
        }
        scope.add(prefix);
        scope.add(uri);
        ended.add(prefix);
        content.startPrefixMapping(prefix, uri);
    }

    private void walk(Node n) throws SAXException {
        switch (n.getNodeType()) {
            case Node.DOCUMENT_NODE:
            case Node.DOCUMENT_FRAGMENT_NODE:
            case Node.ENTITY_REFERENCE_NODE:
                children(n);
                break;
            case Node.ELEMENT_NODE:
                element(n);
                break;
            case Node.TEXT_NODE: {
                char[] text = n.getNodeValue().toCharArray();
                content.characters(text, 0, text.length);
                break;
            }
            case Node.CDATA_SECTION_NODE: {
                char[] text = n.getNodeValue().toCharArray();
                if (lexical != null) {
                    lexical.startCDATA();
                }
                content.characters(text, 0, text.length);
                if (lexical != null) {
                    lexical.endCDATA();
                }
                break;
            }
            case Node.COMMENT_NODE:
                if (lexical != null) {
                    char[] text = n.getNodeValue().toCharArray();
                    lexical.comment(text, 0, text.length);
                }
                break;
            case Node.PROCESSING_INSTRUCTION_NODE:
                content.processingInstruction(n.getNodeName(), n.getNodeValue());
                break;
            case Node.ATTRIBUTE_NODE: {
                char[] text = n.getNodeValue().toCharArray();
                content.characters(text, 0, text.length);
                break;
            }
            default:
                break;
        }
    }

    private void children(Node n) throws SAXException {
        for (Node c = n.getFirstChild(); c != null; c = c.getNextSibling()) {
            walk(c);
        }
    }

    private static String prefixOf(String qName) {
        int colon = qName.indexOf(':');
        return colon < 0 ? "" : qName.substring(0, colon);
    }

    private static String localOf(String qName) {
        return qName.substring(qName.indexOf(':') + 1);
    }

    private void element(Node e) throws SAXException {
        int mark = scope.size();
        ArrayList<String> ended = new ArrayList<String>();
        NamedNodeMap map = e.getAttributes();
        AttributesImpl atts = new AttributesImpl();
        for (int i = 0; i < map.getLength(); i++) {
            Attr a = (Attr) map.item(i);
            String name = a.getNodeName();
            if (name.equals("xmlns") || name.startsWith("xmlns:")) {
                declare(name.length() == 5 ? "" : name.substring(6), a.getValue(), ended);
            }
        }
        String qName = e.getNodeName();
        String uri = e.getNamespaceURI();
        String elementPrefix = prefixOf(qName);
        String elementUri = uri == null ? "" : uri;
        boolean declareElement = e.getLocalName() != null && !elementUri.equals(inScope(elementPrefix));
        if (declareElement) {
            scope.add(elementPrefix);
            scope.add(elementUri);
        }
        for (int i = 0; i < map.getLength(); i++) {
            Attr a = (Attr) map.item(i);
            String name = a.getNodeName();
            if (name.equals("xmlns") || name.startsWith("xmlns:")) {
                continue;
            }
            String au = a.getNamespaceURI();
            String ap = prefixOf(name);
            if (au != null && a.getLocalName() != null && !ap.isEmpty() && !au.equals(inScope(ap))) {
                // declared just before the attribute that needs it
                scope.add(ap);
                scope.add(au);
                atts.addAttribute("", "", "xmlns:" + ap, "CDATA", au);
            }
            atts.addAttribute(au == null ? "" : au, a.getLocalName() == null ? name : a.getLocalName(), name, "CDATA",
                    a.getValue());
        }
        if (declareElement) {
            // the element's own namespace is declared after its attributes
            atts.addAttribute("", "", elementPrefix.isEmpty() ? "xmlns" : "xmlns:" + elementPrefix, "CDATA", elementUri);
        }
        String u = uri == null ? "" : uri;
        String local = e.getLocalName() == null ? localOf(qName) : e.getLocalName();
        content.startElement(u, local, qName, atts);
        children(e);
        content.endElement(u, local, qName);
        for (int i = ended.size() - 1; i >= 0; i--) {
            content.endPrefixMapping(ended.get(i));
        }
        while (scope.size() > mark) {
            scope.remove(scope.size() - 1);
        }
    }
}
