package org.w3c.dom.ls;

import org.w3c.dom.traversal.NodeFilter;

/** Decides which nodes a serializer writes. */
public interface LSSerializerFilter extends NodeFilter {
    int getWhatToShow();
}
