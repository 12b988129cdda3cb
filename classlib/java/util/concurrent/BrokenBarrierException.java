package java.util.concurrent;

/** Thrown to a thread waiting at a barrier that is broken or breaks while it waits. */
public class BrokenBarrierException extends Exception {
    public BrokenBarrierException() {
        super();
    }

    public BrokenBarrierException(String message) {
        super(message);
    }
}
