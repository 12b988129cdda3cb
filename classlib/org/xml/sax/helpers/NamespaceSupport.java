package org.xml.sax.helpers;

import java.util.ArrayList;
import java.util.Collections;
import java.util.EmptyStackException;
import java.util.Enumeration;

/** Tracks the namespace declarations in scope, context by context, and processes qualified names with them. */
public class NamespaceSupport {
    public static final String XMLNS = "http://www.w3.org/XML/1998/namespace";
    public static final String NSDECL = "http://www.w3.org/xmlns/2000/";

    // Each context: its own declarations as prefix, uri pairs; the first context binds "xml".
    private final ArrayList<ArrayList<String>> contexts = new ArrayList<ArrayList<String>>();
    private boolean namespaceDeclUris;

    public NamespaceSupport() {
        reset();
    }

    public void reset() {
        contexts.clear();
        ArrayList<String> base = new ArrayList<String>();
        base.add("xml");
        base.add(XMLNS);
        contexts.add(base);
    }

    public void pushContext() {
        contexts.add(new ArrayList<String>());
    }

    public void popContext() {
        if (contexts.size() <= 1) {
            throw new EmptyStackException();
        }
        contexts.remove(contexts.size() - 1);
    }

    public boolean declarePrefix(String prefix, String uri) {
        if (prefix.equals("xml") || prefix.equals("xmlns")) {
            return false;
        }
        ArrayList<String> current = contexts.get(contexts.size() - 1);
        for (int i = 0; i < current.size(); i += 2) {
            if (current.get(i).equals(prefix)) {
                current.set(i + 1, uri);
                return true;
            }
        }
        current.add(prefix);
        current.add(uri);
        return true;
    }

    public String[] processName(String qName, String[] parts, boolean isAttribute) {
        int colon = qName.indexOf(':');
        String uri;
        if (colon < 0) {
            if (isAttribute) {
                if (qName.equals("xmlns") && namespaceDeclUris) {
                    uri = NSDECL;
                } else {
                    uri = "";
                }
            } else {
                uri = getURI("");
                if (uri == null) {
                    uri = "";
                }
            }
            parts[0] = uri;
            parts[1] = qName;
            parts[2] = qName;
            return parts;
        }
        String prefix = qName.substring(0, colon);
        String local = qName.substring(colon + 1);
        if (prefix.equals("xmlns") && isAttribute && namespaceDeclUris) {
            uri = NSDECL;
        } else {
            uri = getURI(prefix);
        }
        if (uri == null || (!isAttribute && prefix.equals("xmlns"))) {
            return null;
        }
        parts[0] = uri;
        parts[1] = local;
        parts[2] = qName;
        return parts;
    }

    public String getURI(String prefix) {
        for (int c = contexts.size() - 1; c >= 0; c--) {
            ArrayList<String> context = contexts.get(c);
            for (int i = 0; i < context.size(); i += 2) {
                if (context.get(i).equals(prefix)) {
                    String uri = context.get(i + 1);
                    return prefix.isEmpty() && uri.isEmpty() ? null : uri;
                }
            }
        }
        return null;
    }

    /** The prefixes declared in scope, each once, the empty prefix left out. */
    private ArrayList<String> prefixesInScope() {
        ArrayList<String> found = new ArrayList<String>();
        for (int c = contexts.size() - 1; c >= 0; c--) {
            ArrayList<String> context = contexts.get(c);
            for (int i = 0; i < context.size(); i += 2) {
                String p = context.get(i);
                if (!p.isEmpty() && !found.contains(p)) {
                    found.add(p);
                }
            }
        }
        return found;
    }

    public Enumeration getPrefixes() {
        return Collections.enumeration(prefixesInScope());
    }

    public String getPrefix(String uri) {
        for (String p : prefixesInScope()) {
            if (uri.equals(getURI(p))) {
                return p;
            }
        }
        return null;
    }

    public Enumeration getPrefixes(String uri) {
        ArrayList<String> matching = new ArrayList<String>();
        for (String p : prefixesInScope()) {
            if (uri.equals(getURI(p))) {
                matching.add(p);
            }
        }
        return Collections.enumeration(matching);
    }

    public Enumeration getDeclaredPrefixes() {
        ArrayList<String> declared = new ArrayList<String>();
        ArrayList<String> current = contexts.get(contexts.size() - 1);
        for (int i = 0; i < current.size(); i += 2) {
            declared.add(current.get(i));
        }
        return Collections.enumeration(declared);
    }

    public void setNamespaceDeclUris(boolean value) {
        if (contexts.size() > 1 || contexts.get(0).size() > 2) {
            throw new IllegalStateException();
        }
        namespaceDeclUris = value;
    }

    public boolean isNamespaceDeclUris() {
        return namespaceDeclUris;
    }
}
