import java.util.ListResourceBundle;

/** The bundle the logging program localises its messages with. */
public class Msgs extends ListResourceBundle {
    protected Object[][] getContents() {
        return new Object[][] {{"hello", "Hello {0} and {1}"}, {"bye", "Bye"}};
    }
}
