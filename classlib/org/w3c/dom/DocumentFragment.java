package org.w3c.dom;

/** A light-weight container of nodes. */
public interface DocumentFragment extends Node {
}
