package java.awt;

/** Thrown when a serious Abstract Window Toolkit error has occurred. */
public class AWTError extends Error {
    private static final long serialVersionUID = -1819846354050686206L;

    public AWTError(String msg) {
        super(msg);
    }
}
