import java.util.EventObject;

public class FooEvent extends EventObject {
    public FooEvent(Object source) {
        super(source);
    }
}
