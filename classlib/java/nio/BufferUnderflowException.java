package java.nio;

public class BufferUnderflowException extends RuntimeException {
    private static final long serialVersionUID = -1699319878004096990L;

    public BufferUnderflowException() {
    }
}
