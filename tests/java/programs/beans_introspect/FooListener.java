import java.util.EventListener;

/** A listener whose event-handling methods take a FooEvent. */
public interface FooListener extends EventListener {
    void fooHappened(FooEvent e);

    void fooEnded(FooEvent e);

    void notAHandler(String s);

    void twoArgs(FooEvent e, int x);
}
