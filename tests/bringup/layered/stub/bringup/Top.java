package bringup;

/** Top as Mid is compiled against: without its static main, so Mid may declare an instance one. */
public class Top {
}
