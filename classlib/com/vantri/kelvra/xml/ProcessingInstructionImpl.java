package com.vantri.kelvra.xml;

import org.w3c.dom.ProcessingInstruction;

/** A processing instruction. */
final class ProcessingInstructionImpl extends NodeImpl implements ProcessingInstruction {
    private final String target;
    private String data;

    ProcessingInstructionImpl(DocumentImpl owner, String target, String data) {
        super(owner);
        this.target = target;
        this.data = data == null ? "" : data;
    }

    public String getNodeName() { return target; }
    public short getNodeType() { return PROCESSING_INSTRUCTION_NODE; }
    @Override public String getNodeValue() { return data; }
    @Override public void setNodeValue(String value) { data = value == null ? "" : value; }
    public String getTarget() { return target; }
    public String getData() { return data; }
    public void setData(String data) { this.data = data == null ? "" : data; }
    NodeImpl copy(DocumentImpl to) { return new ProcessingInstructionImpl(to, target, data); }
}
